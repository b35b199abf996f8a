/*
 * Installs a handler for fatal faults that writes a dump file and starts a new copy of the program
 * with -crashed= and the dump's path. On POSIX systems, prepare fills in everything the signal
 * handler reads beforehand: the dump folder, the program path, the UTC offset and the alternate
 * stack. The handler itself uses only fixed buffers and system calls. It builds a timestamped
 * path, creates the folder, writes a text report of signal, registers, backtrace and memory map,
 * double-forks the relaunch, and then lets the default action end the process. On Windows an
 * unhandled-exception filter writes a minidump through MiniDumpWriteDump, loaded at run time, and
 * relaunches the same way.
 */
#include "helper/CrashCapture.h"

#include "helper/PrivateFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

#ifdef Q_OS_WIN
#include <QProcess>
#include <windows.h>
#include <dbghelp.h>
#else
#include <csignal>
#include <cerrno>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>
#endif

namespace {

// Paths stored in these buffers are cut to kPathMax - 1 bytes rather than rejected.
constexpr size_t kPathMax = 4096;

// Prepared outside the handler, read inside it.
char g_dumpDir[kPathMax];
// Filled by prepareProgram from /proc/self/exe; it is both the name printed in the report and the
// file the relaunch executes.
char g_program[kPathMax];

// Encodes with the file-system encoding and always terminates the text; for example, a 5000-byte
// path keeps only its first 4095 bytes.
void copyPath(char *target, const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    const size_t n = std::min(size_t(bytes.size()), kPathMax - 1);
    std::memcpy(target, bytes.constData(), n);
    target[n] = '\0';
}

// Shared by both platforms. On Windows g_dumpDir is filled here, but crashFilter builds its folder
// from QStandardPaths instead.
void prepareCommon()
{
    const QString dir = PrivateFiles::dataFolder() + "/dmp";
    copyPath(g_dumpDir, dir);
    // A folder left by an earlier version was open to others; the handler makes new ones closed.
    if (QFileInfo(dir).isDir())
        QFile::setPermissions(dir, PrivateFiles::kFolder);
}

} // namespace

#ifdef Q_OS_WIN

namespace {

// This is the MiniDumpWriteDump callback. With MiniDumpScanMemory requested, a module not
// referenced by the scanned memory has ModuleWriteModule cleared and so leaves its module record
// out of the dump. Module and thread callbacks are accepted, and any other callback type returns
// FALSE.
BOOL CALLBACK dumpCallback(PVOID, const PMINIDUMP_CALLBACK_INPUT input, PMINIDUMP_CALLBACK_OUTPUT output)
{
    if (!input || !output)
        return FALSE;
    switch (input->CallbackType) {
    case ModuleCallback:
        if (!(output->ModuleWriteFlags & ModuleReferencedByMemory))
            output->ModuleWriteFlags &= ~ModuleWriteModule;
        return TRUE;
    case IncludeModuleCallback:
    case IncludeThreadCallback:
    case ThreadCallback:
    case ThreadExCallback:
        return TRUE;
    default:
        return FALSE;
    }
}

using MiniDumpWriteDumpFn = BOOL(WINAPI *)(HANDLE, DWORD, HANDLE, MINIDUMP_TYPE,
                                           PMINIDUMP_EXCEPTION_INFORMATION,
                                           PMINIDUMP_USER_STREAM_INFORMATION,
                                           PMINIDUMP_CALLBACK_INFORMATION);

// The dump name is crash_ plus the local time to the second, and CREATE_ALWAYS truncates any file
// already at that path.
LONG WINAPI crashFilter(EXCEPTION_POINTERS *pointers)
{
    const QString name = QStringLiteral("%1_%2.dmp")
                             .arg(QStringLiteral("crash"),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")));
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/dmp";
    QDir().mkpath(dir);
    const QString path = dir + "/" + name;
    HANDLE file = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // Dbghelp is loaded at run time; if it or the function is missing, the file is still created,
    // stays empty, and the relaunch still happens.
    HMODULE dbghelp = LoadLibraryW(L"Dbghelp.dll");
    auto writeDump = dbghelp ? reinterpret_cast<MiniDumpWriteDumpFn>(
                                   reinterpret_cast<void *>(GetProcAddress(dbghelp, "MiniDumpWriteDump")))
                             : nullptr;
    if (writeDump) {
        MINIDUMP_EXCEPTION_INFORMATION info{GetCurrentThreadId(), pointers, FALSE};
        MINIDUMP_CALLBACK_INFORMATION callback{dumpCallback, nullptr};
        writeDump(GetCurrentProcess(), GetCurrentProcessId(), file,
                  MINIDUMP_TYPE(MiniDumpScanMemory | MiniDumpWithIndirectlyReferencedMemory), &info,
                  nullptr, &callback);
    }
    CloseHandle(file);
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {"-crashed=" + path});
    // EXCEPTION_EXECUTE_HANDLER makes the system end the process once the filter returns.
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

void CrashCapture::install()
{
    SetUnhandledExceptionFilter(crashFilter);
}

void CrashCapture::prepare()
{
    prepareCommon();
}

#else

namespace {

// Each of these signals gets onFatalSignal; other signals keep their existing handling.
const int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
long g_utcOffset = 0; // seconds east of UTC, taken when the paths are prepared
// Set once and never cleared, so a second fault, whether in the handler or on another thread,
// skips the dump and goes straight to the default action.
volatile sig_atomic_t g_handling = 0;
// A 64 KiB alternate stack, registered by install, so that a stack overflow on the installing
// thread can still run the handler.
alignas(16) char g_altStack[64 * 1024];

// Decimal text of v, at least width digits, written backwards into buf.
const char *decimal(char (&buf)[24], unsigned long v, int width)
{
    // Digits fill from the end of buf, and width pads with leading zeros: v = 7 with width 2 gives
    // "07", and v = 0 still gives "0" because the loop body runs once. 23 digit places cover any
    // 64-bit value.
    int i = sizeof buf - 1;
    buf[i] = '\0';
    do {
        buf[--i] = char('0' + v % 10);
        v /= 10;
    } while (v && i > 0);
    while (int(sizeof buf) - 1 - i < width && i > 0)
        buf[--i] = '0';
    return buf + i;
}

// A tiny async-signal-safe writer: no allocation, no locale, no stdio.
class Out
{
public:
    // A negative fd turns every write into a no-op, so a report whose file failed to open still
    // runs through without effect.
    explicit Out(int fd) : m_fd(fd) {}
    Out &str(const char *s)
    {
        // Short or failed writes are discarded and not retried.
        if (m_fd >= 0 && s)
            ignore(write(m_fd, s, std::strlen(s)));
        return *this;
    }
    Out &dec(unsigned long v, int width = 1)
    {
        char buf[24];
        return str(decimal(buf, v, width));
    }
    Out &hex(unsigned long v)
    {
        // Always 16 zero-padded hex digits after 0x, filled from position 17 down to 2; for
        // example, 0x1f prints as 0x000000000000001f.
        char buf[19] = "0x0000000000000000";
        for (int i = 17; i >= 2; --i, v >>= 4)
            buf[i] = "0123456789abcdef"[v & 0xF];
        return str(buf);
    }

private:
    static void ignore(ssize_t) {}
    int m_fd;
};

// The dump path, built in place without allocating.
struct PathBuilder
{
    char buf[kPathMax];
    size_t len = 0;
    void add(const char *s)
    {
        // Stops one byte before the end so the text is always terminated; a path that would
        // overflow is cut silently.
        while (*s && len + 1 < sizeof buf)
            buf[len++] = *s++;
        buf[len] = '\0';
    }
    void addDec(unsigned long v, int width)
    {
        char digits[24];
        add(decimal(digits, v, width));
    }
};

// Civil date from days since 1970-01-01 (proleptic Gregorian), without the C library.
void civilFromDays(long z, unsigned &y, unsigned &m, unsigned &d)
{
    // Shifts the day count so that years start in March, making the leap day the last day of a
    // year; 146097 is the number of days in a 400-year Gregorian cycle. Trace for z = 0: era 4,
    // doe 135080, yoe 369, doy 306, mp 10, so d = 1, m = 1 and y = 369 + 1600 + 1 = 1970.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March, so mp 10 and 11 become January and February, and the year line
    // adds one for them.
    m = mp < 10 ? mp + 3 : mp - 9;
    y = unsigned(long(yoe) + era * 400 + (m <= 2));
}

void buildDumpPath(PathBuilder &path)
{
    // Local time comes from the offset captured in prepareTime, so a daylight-saving change after
    // that point is not reflected.
    const long local = long(time(nullptr)) + g_utcOffset;
    // Floor division keeps secs in 0..86399 even before the epoch: local = -1 gives days = -1 and
    // secs = 86399, which is 23:59:59 of the previous day.
    const long days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const long secs = local - days * 86400;
    unsigned y, m, d;
    civilFromDays(days, y, m, d);
    path.add(g_dumpDir);
    path.add("/crash_");
    path.addDec(y, 4);
    path.addDec(m, 2);
    path.addDec(d, 2);
    path.add("_");
    path.addDec(unsigned(secs / 3600), 2);
    path.addDec(unsigned(secs / 60 % 60), 2);
    path.addDec(unsigned(secs % 60), 2);
    path.add(".dmp");
}

// Creates every prefix that ends at a slash, then the full path, each with mode 0700, and ignores
// errors such as an existing folder. For example, "/a/b" makes "/a" and then "/a/b". Starting at
// index 1 skips the empty prefix of an absolute path.
void makePath(const char *dir)
{
    char partial[kPathMax];
    const size_t n = std::strlen(dir);
    for (size_t i = 1; i <= n; ++i) {
        if (dir[i] == '/' || dir[i] == '\0') {
            std::memcpy(partial, dir, i);
            partial[i] = '\0';
            mkdir(partial, 0700);
        }
    }
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV (segmentation fault)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGFPE: return "SIGFPE (floating-point error)";
    case SIGABRT: return "SIGABRT (abort)";
    }
    return "unknown signal";
}

// Reads the machine context passed to the SA_SIGINFO handler; with no context, nothing is written,
// not even the heading.
void writeRegisters(Out &out, const void *context)
{
    const auto *uc = static_cast<const ucontext_t *>(context);
    if (!uc)
        return;
    out.str("\n[registers]\n");
#if defined(__x86_64__)
    static const struct { const char *name; int index; } regs[] = {
        {"rip", REG_RIP}, {"rsp", REG_RSP}, {"rbp", REG_RBP}, {"rax", REG_RAX}, {"rbx", REG_RBX},
        {"rcx", REG_RCX}, {"rdx", REG_RDX}, {"rsi", REG_RSI}, {"rdi", REG_RDI}, {"r8", REG_R8},
        {"r9", REG_R9},   {"r10", REG_R10}, {"r11", REG_R11}, {"r12", REG_R12}, {"r13", REG_R13},
        {"r14", REG_R14}, {"r15", REG_R15}, {"eflags", REG_EFL}, {"err", REG_ERR}, {"trapno", REG_TRAPNO},
    };
    for (const auto &r : regs)
        out.str(r.name).str(" = ").hex(static_cast<unsigned long>(uc->uc_mcontext.gregs[r.index])).str("\n");
#elif defined(__aarch64__)
    for (int i = 0; i < 31; ++i)
        out.str("x").dec(unsigned(i)).str(" = ").hex(uc->uc_mcontext.regs[i]).str("\n");
    out.str("sp = ").hex(uc->uc_mcontext.sp).str("\npc = ").hex(uc->uc_mcontext.pc).str("\n");
#else
    out.str("(not recorded on this architecture)\n");
#endif
}

// Copies in 4 KiB blocks, stopping at end of file, at a read error, or at the first short write to
// target.
void copyFile(Out &out, int target, const char *source)
{
    const int fd = open(source, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        out.str("(unreadable)\n");
        return;
    }
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) {
        if (write(target, buf, size_t(n)) != n)
            break;
    }
    close(fd);
}

// Writes a text report with signal, code, fault address, process and thread ids, program path,
// registers, backtrace and memory map, in that order; a null info prints zeros for code and
// address.
void writeDump(int fd, int sig, const siginfo_t *info, const void *context)
{
    Out out(fd);
    out.str("Norvale crash dump\n\n[signal]\n").str(signalName(sig)).str("\nnumber = ").dec(unsigned(sig));
    out.str("\ncode = ").dec(info ? unsigned(info->si_code) : 0u);
    out.str("\nfault address = ").hex(info ? reinterpret_cast<unsigned long>(info->si_addr) : 0ul);
    out.str("\nprocess = ").dec(unsigned(getpid())).str("\nthread = ").dec(unsigned(syscall(SYS_gettid)));
    out.str("\nprogram = ").str(g_program).str("\n");
    writeRegisters(out, context);
    out.str("\n[backtrace]\n");
    void *frames[128];
    // backtrace_symbols_fd writes straight to the file without allocating, and the frames it lists
    // include this handler's own.
    backtrace_symbols_fd(frames, backtrace(frames, 128), fd);
    out.str("\n[memory map]\n");
    copyFile(out, fd, "/proc/self/maps");
}

// Double fork, so the new copy belongs to nobody and the crashed process can end.
void relaunch(const char *dumpPath)
{
    // Has room for "-crashed=" plus a full path, and strncat stops at the end of the buffer.
    char argument[kPathMax + 16] = "-crashed=";
    std::strncat(argument, dumpPath, sizeof argument - std::strlen(argument) - 1);
    // The first child only forks and exits, so the waitpid below returns quickly and leaves no
    // zombie. The grandchild is reparented and keeps running after this process dies.
    const pid_t child = fork();
    if (child == 0) {
        if (fork() == 0) {
            setsid();
            sigset_t none;
            sigemptyset(&none);
            // The handled signal is blocked while the handler runs, and the mask survives both
            // fork and exec, so it is cleared here for the new copy.
            sigprocmask(SIG_SETMASK, &none, nullptr);
            char *const args[] = {g_program, argument, nullptr};
            // If execv fails, the grandchild falls through to the same _exit(0) as the first
            // child.
            execv(g_program, args);
        }
        _exit(0);
    }
    if (child > 0) {
        int status;
        // Retries only on EINTR; any other error gives up the wait.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    }
}

void onFatalSignal(int sig, siginfo_t *info, void *context)
{
    // Only the first fault produces a dump and a relaunch.
    if (!g_handling) {
        g_handling = 1;
        PathBuilder path;
        buildDumpPath(path);
        makePath(g_dumpDir);
        // Mode 0600 keeps the report to its owner; if open fails, fd is -1 and Out writes nothing.
        const int fd = open(path.buf, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        writeDump(fd, sig, info, context);
        if (fd >= 0)
            close(fd);
        relaunch(path.buf);
    }
    // Let the default action end the process once this handler returns.
    signal(sig, SIG_DFL);
    raise(sig);
}

void prepareTime()
{
    // tm_gmtoff is the current zone's offset in seconds east of UTC. It is read once here because
    // the handler cannot call localtime_r.
    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    g_utcOffset = local.tm_gmtoff;
}

void prepareProgram()
{
    // readlink does not terminate the text; a failure (-1) leaves g_program empty.
    const ssize_t n = readlink("/proc/self/exe", g_program, kPathMax - 1);
    g_program[n > 0 ? n : 0] = '\0';
}

} // namespace

void CrashCapture::install()
{
    // Runs before the application identity exists; Application::run calls prepare again afterwards
    // so the folder reflects the final names.
    prepare();
    // backtrace() loads its unwinder on first use; do that now, not in the handler.
    void *warmUp[1];
    backtrace(warmUp, 1);

    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    // The alternate stack applies to the calling thread only; a fault on another thread runs the
    // handler on that thread's own stack.
    sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_sigaction = onFatalSignal;
    // Neither SA_NODEFER nor SA_RESETHAND is set, so the signal stays blocked during the handler
    // and the handler stays installed until onFatalSignal resets it.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals)
        sigaction(sig, &action, nullptr);
}

void CrashCapture::prepare()
{
    prepareCommon();
    prepareProgram();
    prepareTime();
}

#endif
