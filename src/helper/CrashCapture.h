#pragma once

// Turns a fatal fault into a dump file under the local application data folder
// ("/dmp/crash_yyyyMMdd_hhmmss.dmp") and a fresh copy of the program started with
// "-crashed=" and the dump's path.
//
// Everything the handler needs (paths, buffers, the time zone offset) is prepared
// here ahead of time, because the crashed process may only use async-signal-safe calls.
namespace CrashCapture {

// First thing in main: installs the handlers for the fatal signals.
void install();

// Re-reads the dump folder and the program path once the application's identity
// (organization and name) is known; call again whenever either changes.
void prepare();

} // namespace CrashCapture
