/*
 * Checks the vendor error-text lookups of ErrorMessage against hand-kept code ranges and quoted
 * texts. Each table is probed from -2000 to 12000 and at the extremes of int: a code inside the
 * ranges must have a text, and a code outside them must have none. The texts within a table must
 * differ, apart from one listed exception. Other tests pin exact strings, the login-reason mapping
 * with its fallback for unknown codes, translation through an installed QTranslator, and lookups
 * from several threads returning what the main thread gets. Each data row picks a lookup through
 * the Table enum and lookUp().
 */
#include "vendor/ErrorMessage.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QTranslator>
#include <QtTest>

#include <climits>
#include <thread>
#include <vector>

using Talvenix::ErrorMessage;

namespace {

// Which of the three ErrorMessage lookups a row uses; lookUp() maps each value to its function.
enum class Table { Hikvision, Dahua, DahuaLogin };

using CodeRanges = QList<QPair<int, int>>;

// The codes each vendor defines; everything between them must stay empty.
const CodeRanges kHikvisionCodes = {
    {0, 114}, {121, 128}, {136, 142}, {150, 150}, {152, 158}, {165, 188}, {200, 240}, {250, 252},
    {300, 348}, {401, 404}, {406, 407}, {410, 416}, {420, 427}, {430, 436}, {440, 446}, {500, 528},
    {581, 581}, {600, 613}, {619, 619}, {678, 680}, {687, 690}, {695, 700}, {717, 717}, {780, 780},
    {791, 791}, {800, 825}, {830, 840}, {843, 859}, {864, 880}, {883, 883}, {897, 898}, {901, 927},
    {943, 943}, {951, 953}, {955, 962}, {975, 976}, {984, 987}, {998, 998}, {1000, 1008},
    {1101, 1106}, {1111, 1113}, {1201, 1229}, {1357, 1358}, {1400, 1504}, {1600, 1620},
    {1900, 1929}, {1950, 1959}, {2100, 2111}, {2116, 2144}, {2146, 2153}, {2181, 2182},
    {2206, 2207}, {2266, 2266}, {3001, 3002}, {3004, 3008}, {3013, 3013}, {8001, 8005},
    {8100, 8101}, {8104, 8104}, {8110, 8111},
};

// Row counts are checked against these lists: {-1, 52} holds 54 codes, and all nine ranges add up
// to the 257 given in the data row.
const CodeRanges kDahuaCodes = {
    {-1, 52}, {55, 86}, {100, 113}, {120, 129}, {140, 152}, {300, 359}, {368, 426}, {510, 519},
    {1010, 1014},
};

// The trailing return is reached only for a value outside the three enumerators, and gives a null
// string.
QString lookUp(Table table, int code)
{
    switch (table) {
    case Table::Hikvision:
        return ErrorMessage::getHKErrorMessage(code);
    case Table::Dahua:
        return ErrorMessage::getDHErrorMessage(code);
    case Table::DahuaLogin:
        return ErrorMessage::getDHLoginErrorMessage(code);
    }
    return QString();
}

// Expands inclusive ranges, so {150, 150} gives the single code 150.
QList<int> codesIn(const CodeRanges &ranges)
{
    QList<int> codes;
    for (const auto &[first, last] : ranges) {
        for (int code = first; code <= last; ++code)
            codes.append(code);
    }
    return codes;
}

// Every code from well below to well above the tables, and the extremes of int.
QList<int> probedCodes()
{
    // 14001 consecutive codes plus the four extremes, so overflow-prone inputs are also checked
    // for giving no text.
    QList<int> codes{INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX};
    for (int code = -2000; code <= 12000; ++code)
        codes.append(code);
    return codes;
}

} // namespace

// Needed so Table can be a QTest data column.
Q_DECLARE_METATYPE(Table)

class TestErrorMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdsExactlyTheVendorCodes_data()
    {
        QTest::addColumn<Table>("table");
        QTest::addColumn<CodeRanges>("ranges");
        QTest::addColumn<int>("rows");
        // The row counts check the range lists themselves: a mistyped or overlapping range changes
        // the total. For example, {0, 114} alone gives 115 of the 758.
        QTest::newRow("hikvision") << Table::Hikvision << kHikvisionCodes << 758;
        QTest::newRow("dahua") << Table::Dahua << kDahuaCodes << 257;
    }

    void holdsExactlyTheVendorCodes()
    {
        QFETCH(Table, table);
        QFETCH(CodeRanges, ranges);
        QFETCH(int, rows);
        const QList<int> defined = codesIn(ranges);
        QCOMPARE(defined.size(), rows);

        QList<int> missing;
        QList<int> unexpected;
        // Every probed code is classified once: defined without text goes to missing, text outside
        // the ranges goes to unexpected.
        for (int code : probedCodes()) {
            const bool hasText = !lookUp(table, code).isEmpty();
            if (defined.contains(code) && !hasText)
                missing.append(code);
            else if (!defined.contains(code) && hasText)
                unexpected.append(code);
        }
        // Comparing against empty lists makes a failure print the offending codes themselves.
        QCOMPARE(missing, QList<int>());
        QCOMPARE(unexpected, QList<int>());
    }

    // A text shared by two codes would hide which failure happened; the only shared text is
    // "no error", which the decoder and the audio codec each report in their own range.
    void textsAreDistinct_data()
    {
        QTest::addColumn<Table>("table");
        QTest::addColumn<CodeRanges>("ranges");
        QTest::addColumn<QStringList>("shared");
        // Codes 500 and 600 both carry this text, as the quoted rows show. The login table is not
        // checked here; its codes 8 and 9 share one text.
        QTest::newRow("hikvision") << Table::Hikvision << kHikvisionCodes << QStringList{"没有错误"};
        QTest::newRow("dahua") << Table::Dahua << kDahuaCodes << QStringList{};
    }

    void textsAreDistinct()
    {
        QFETCH(Table, table);
        QFETCH(CodeRanges, ranges);
        QFETCH(QStringList, shared);
        // Maps each text to the last code seen with it, so a report names the nearest earlier
        // code.
        QHash<QString, int> firstCode;
        QStringList repeated;
        for (int code : codesIn(ranges)) {
            const QString text = lookUp(table, code);
            // The code number is the failure message, so a blank or whitespace-only text points to
            // its row.
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString::number(code)));
            if (firstCode.contains(text) && !shared.contains(text))
                repeated.append(QString("%1 and %2: %3").arg(firstCode.value(text)).arg(code).arg(text));
            firstCode.insert(text, code);
        }
        QCOMPARE(repeated, QStringList());
    }

    void quotedTexts_data()
    {
        QTest::addColumn<Table>("table");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("hk 0") << Table::Hikvision << 0 << QStringLiteral("网络中断(0)。");
        QTest::newRow("hk 1") << Table::Hikvision << 1 << QStringLiteral("用户名密码错误。");
        QTest::newRow("hk 2") << Table::Hikvision << 2 << QStringLiteral("权限不足。");
        QTest::newRow("hk 3") << Table::Hikvision << 3 << QStringLiteral("SDK未初始化。");
        QTest::newRow("hk 4") << Table::Hikvision << 4 << QStringLiteral("通道号错误。");
        QTest::newRow("hk 5") << Table::Hikvision << 5 << QStringLiteral("设备总的连接数超过最大。");
        QTest::newRow("hk 6") << Table::Hikvision << 6 << QStringLiteral("版本不匹配。");
        QTest::newRow("hk 7") << Table::Hikvision << 7 << QStringLiteral("设备不在线或网络超时。");
        QTest::newRow("hk 8") << Table::Hikvision << 8 << QStringLiteral("向设备发送失败。");
        QTest::newRow("hk 9") << Table::Hikvision << 9 << QStringLiteral("从设备接收数据失败。");
        QTest::newRow("hk 10") << Table::Hikvision << 10 << QStringLiteral("从设备接收数据超时。");
        QTest::newRow("hk 11") << Table::Hikvision << 11 << QStringLiteral("摄像机不在线或传送的数据有误。");
        QTest::newRow("hk 12") << Table::Hikvision << 12 << QStringLiteral("调用次序错误。");
        QTest::newRow("hk 13") << Table::Hikvision << 13 << QStringLiteral("无此权限。");
        QTest::newRow("hk 14") << Table::Hikvision << 14 << QStringLiteral("设备命令执行超时。");
        QTest::newRow("hk 17") << Table::Hikvision << 17 << QStringLiteral("参数错误。");
        QTest::newRow("hk 18") << Table::Hikvision << 18 << QStringLiteral("设备通道处于错误状态");
        QTest::newRow("hk 19") << Table::Hikvision << 19 << QStringLiteral("设备无硬盘。");
        QTest::newRow("hk 22") << Table::Hikvision << 22 << QStringLiteral("设备硬盘出错");
        QTest::newRow("hk 23") << Table::Hikvision << 23 << QStringLiteral("设备不支持。");
        QTest::newRow("hk 24") << Table::Hikvision << 24 << QStringLiteral("设备忙。");
        QTest::newRow("hk 28") << Table::Hikvision << 28 << QStringLiteral("设备资源不足。");
        QTest::newRow("hk 29") << Table::Hikvision << 29 << QStringLiteral("设备操作失败。");
        QTest::newRow("hk 32") << Table::Hikvision << 32 << QStringLiteral("时间输入不正确。");
        QTest::newRow("hk 33") << Table::Hikvision << 33 << QStringLiteral("回放时设备没有指定的文件。");
        QTest::newRow("hk 37") << Table::Hikvision << 37 << QStringLiteral("获取当前播放的时间出错。");
        QTest::newRow("hk 38") << Table::Hikvision << 38 << QStringLiteral("播放出错。");
        QTest::newRow("hk 43") << Table::Hikvision << 43 << QStringLiteral("缓冲区太小。");
        QTest::newRow("hk 47") << Table::Hikvision << 47 << QStringLiteral("用户不存在。");
        QTest::newRow("hk 52") << Table::Hikvision << 52 << QStringLiteral("登录设备的用户数达到最大。");
        QTest::newRow("hk 64") << Table::Hikvision << 64 << QStringLiteral("载入当前目录下播放库(PlayCtrl.dll、SuperRender.dll、AudioRender.dll)出错。");
        QTest::newRow("hk 73") << Table::Hikvision << 73 << QStringLiteral("socket连接中断。");
        QTest::newRow("hk 91") << Table::Hikvision << 91 << QStringLiteral("通道不支持该操作。");
        QTest::newRow("hk 102") << Table::Hikvision << 102 << QStringLiteral("用户还没登录成功。");
        QTest::newRow("hk 110") << Table::Hikvision << 110 << QStringLiteral("回放组件加载失败。");
        QTest::newRow("hk 152") << Table::Hikvision << 152 << QStringLiteral("用户名不存在（V5.1.7~V5.3.1版本的IPC、IPD的错误码）。");
        QTest::newRow("hk 153") << Table::Hikvision << 153 << QStringLiteral("用户名被锁定。");
        QTest::newRow("hk 154") << Table::Hikvision << 154 << QStringLiteral("无效用户ID。");
        QTest::newRow("hk 155") << Table::Hikvision << 155 << QStringLiteral("登录版本低。");
        QTest::newRow("hk 250") << Table::Hikvision << 250 << QStringLiteral("设备未激活");
        QTest::newRow("hk 251") << Table::Hikvision << 251 << QStringLiteral("有风险的密码");
        QTest::newRow("hk 401") << Table::Hikvision << 401 << QStringLiteral("认证失败(没有权限)");
        QTest::newRow("hk 404") << Table::Hikvision << 404 << QStringLiteral("指定的URL地址不存在");
        QTest::newRow("hk 416") << Table::Hikvision << 416 << QStringLiteral("RTSP DESCRIBE 服务器返回错误状态。例如服务器返回400，可能是不支持子码流");
        QTest::newRow("hk 426") << Table::Hikvision << 426 << QStringLiteral("超过服务器最大连接数");
        QTest::newRow("hk 500") << Table::Hikvision << 500 << QStringLiteral("没有错误");
        QTest::newRow("hk 501") << Table::Hikvision << 501 << QStringLiteral("输入参数非法");
        QTest::newRow("hk 504") << Table::Hikvision << 504 << QStringLiteral("视频解码失败");
        QTest::newRow("hk 505") << Table::Hikvision << 505 << QStringLiteral("音频解码失败");
        QTest::newRow("hk 511") << Table::Hikvision << 511 << QStringLiteral("缓冲区满，输入流失败");
        QTest::newRow("hk 517") << Table::Hikvision << 517 << QStringLiteral("没有文件头");
        QTest::newRow("hk 520") << Table::Hikvision << 520 << QStringLiteral("文件太短或码流无法识别");
        QTest::newRow("hk 600") << Table::Hikvision << 600 << QStringLiteral("没有错误");
        QTest::newRow("hk 619") << Table::Hikvision << 619 << QStringLiteral("未知错误");
        QTest::newRow("hk 800") << Table::Hikvision << 800 << QStringLiteral("网络流量超过设备能力上限");
        QTest::newRow("hk 8001") << Table::Hikvision << 8001 << QStringLiteral("NPQ库参数有误");
        QTest::newRow("dh -1") << Table::Dahua << -1 << QStringLiteral("未知错误");
        QTest::newRow("dh 0") << Table::Dahua << 0 << QStringLiteral("没有错误");
        QTest::newRow("dh 1") << Table::Dahua << 1 << QStringLiteral("系统出错");
        QTest::newRow("dh 2") << Table::Dahua << 2 << QStringLiteral("网络错误,可能因为网络超时");
        QTest::newRow("dh 3") << Table::Dahua << 3 << QStringLiteral("设备协议不匹配");
        QTest::newRow("dh 4") << Table::Dahua << 4 << QStringLiteral("句柄无效");
        QTest::newRow("dh 5") << Table::Dahua << 5 << QStringLiteral("打开通道失败");
        QTest::newRow("dh 7") << Table::Dahua << 7 << QStringLiteral("用户参数不合法");
        QTest::newRow("dh 8") << Table::Dahua << 8 << QStringLiteral("SDK初始化出错");
        QTest::newRow("dh 11") << Table::Dahua << 11 << QStringLiteral("打开解码库出错");
        QTest::newRow("dh 23") << Table::Dahua << 23 << QStringLiteral("当前SDK未支持该功能");
        QTest::newRow("dh 24") << Table::Dahua << 24 << QStringLiteral("查询不到录象");
        QTest::newRow("dh 25") << Table::Dahua << 25 << QStringLiteral("无操作权限");
        QTest::newRow("dh 29") << Table::Dahua << 29 << QStringLiteral("网络SDK未经初始化");
        QTest::newRow("dh 30") << Table::Dahua << 30 << QStringLiteral("下载已结束");
        QTest::newRow("dh 31") << Table::Dahua << 31 << QStringLiteral("查询结果为空");
        QTest::newRow("dh 100") << Table::Dahua << 100 << QStringLiteral("密码不正确");
        QTest::newRow("dh 101") << Table::Dahua << 101 << QStringLiteral("帐户不存在");
        QTest::newRow("dh 102") << Table::Dahua << 102 << QStringLiteral("等待登录返回超时");
        QTest::newRow("dh 103") << Table::Dahua << 103 << QStringLiteral("帐号已登录");
        QTest::newRow("dh 104") << Table::Dahua << 104 << QStringLiteral("帐号已被锁定");
        QTest::newRow("dh 105") << Table::Dahua << 105 << QStringLiteral("帐号已被列为禁止名单");
        QTest::newRow("dh 106") << Table::Dahua << 106 << QStringLiteral("资源不足，系统忙");
        QTest::newRow("dh 107") << Table::Dahua << 107 << QStringLiteral("连接主机失败");
        QTest::newRow("dh 108") << Table::Dahua << 108 << QStringLiteral("网络连接失败");
        QTest::newRow("dh 109") << Table::Dahua << 109 << QStringLiteral("登录设备成功，但无法创建视频通道，请检查网络状况");
        QTest::newRow("dh 110") << Table::Dahua << 110 << QStringLiteral("超过最大连接数");
        QTest::newRow("dh 111") << Table::Dahua << 111 << QStringLiteral("只支持3代协议");
        QTest::newRow("dh 112") << Table::Dahua << 112 << QStringLiteral("未插入U盾或U盾信息错误");
        QTest::newRow("dh 113") << Table::Dahua << 113 << QStringLiteral("客户端IP地址没有登录权限");
        QTest::newRow("dh 1010") << Table::Dahua << 1010 << QStringLiteral("数据序列化错误");
        QTest::newRow("dh 1014") << Table::Dahua << 1014 << QStringLiteral("无线异常添加");
        // 120 lies between {0, 114} and {121, 128}, and 53 between {-1, 52} and {55, 86}. QString
        // compares null and empty as equal, so an empty result also passes.
        QTest::newRow("hk 120 gap") << Table::Hikvision << 120 << QString();
        QTest::newRow("dh 53 gap") << Table::Dahua << 53 << QString();
    }

    void quotedTexts()
    {
        QFETCH(Table, table);
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(lookUp(table, code), text);
    }

    void loginReasons_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << QStringLiteral("错误:密码不正确！");
        QTest::newRow("2") << 2 << QStringLiteral("错误:用户名不存在！");
        QTest::newRow("3") << 3 << QStringLiteral("错误:登录超时！");
        QTest::newRow("4") << 4 << QStringLiteral("错误:帐号已登录！");
        QTest::newRow("5") << 5 << QStringLiteral("错误:帐号已被锁定！");
        QTest::newRow("6") << 6 << QStringLiteral("错误:帐号被列为禁止名单！");
        QTest::newRow("7") << 7 << QStringLiteral("错误:资源不足，系统忙！");
        QTest::newRow("8") << 8 << QStringLiteral("错误:连接失败！");
        QTest::newRow("9") << 9 << QStringLiteral("错误:连接失败！");
        QTest::newRow("10") << 10 << QStringLiteral("错误:超过最大用户连接数！");
        QTest::newRow("11") << 11 << QStringLiteral("错误:只支持3代协议！");
        QTest::newRow("12") << 12 << QStringLiteral("错误:设备未插入U盾或U盾信息错误！");
        QTest::newRow("13") << 13 << QStringLiteral("错误:客户端IP地址没有登录权限！");
        // 18 has its own text, although 14 to 17 and 19 fall to the unknown text.
        QTest::newRow("18") << 18 << QStringLiteral("错误:设备未初始化，无法登陆！");
        // Codes with no reason, including 0, negatives and the extremes of int, all give the same
        // fallback text.
        for (int code : {0, 14, 15, 16, 17, 19, -1, INT_MIN, INT_MAX})
            QTest::newRow(qPrintable(QString("unknown %1").arg(code))) << code << QStringLiteral("错误:未知！");
    }

    void loginReasons()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(ErrorMessage::getDHLoginErrorMessage(code), text);
    }

    // The fixture translates a few texts of the class's context, and one text of another
    // context that must not leak into this one.
    void installedTranslatorApplies_data()
    {
        QTest::addColumn<Table>("table");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Run after quotedTexts, so these rows also expect the lookup to translate on every call
        // and not to keep an earlier untranslated result.
        QTest::newRow("hikvision") << Table::Hikvision << 1 << QStringLiteral("Wrong user name or password.");
        QTest::newRow("decoder no error") << Table::Hikvision << 500 << QStringLiteral("No error");
        // Codes 500 and 600 share a source text, so one translation covers both.
        QTest::newRow("audio no error") << Table::Hikvision << 600 << QStringLiteral("No error");
        QTest::newRow("other context ignored") << Table::Hikvision << 2 << QStringLiteral("权限不足。");
        // Code 3 has no entry in the fixture, so its source text comes back unchanged.
        QTest::newRow("untranslated row") << Table::Hikvision << 3 << QStringLiteral("SDK未初始化。");
        QTest::newRow("dahua") << Table::Dahua << 100 << QStringLiteral("Wrong password");
        QTest::newRow("login reason") << Table::DahuaLogin << 1 << QStringLiteral("Error:Wrong password!");
        QTest::newRow("login unknown") << Table::DahuaLogin << 0 << QStringLiteral("Error:Unknown!");
        // The prefix is translated while the reason is not, so prefix and reason are looked up as
        // separate texts.
        QTest::newRow("login untranslated reason") << Table::DahuaLogin << 3 << QStringLiteral("Error:登录超时！");
    }

    void installedTranslatorApplies()
    {
        QFETCH(Table, table);
        QFETCH(int, code);
        QFETCH(QString, text);
        // The translator lives on the stack: QTranslator removes itself from the application when
        // destroyed, so each row's translation ends with the row.
        QTranslator translator;
        QVERIFY(translator.load(":/i18n/errormessage_en.qm"));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCOMPARE(lookUp(table, code), text);
    }

    // Sessions and channels look texts up on SDK threads.
    void otherThreadsGetTheSameTexts_data()
    {
        QTest::addColumn<Table>("table");
        QTest::addColumn<CodeRanges>("ranges");
        QTest::newRow("hikvision") << Table::Hikvision << kHikvisionCodes;
        QTest::newRow("dahua") << Table::Dahua << kDahuaCodes;
        // -1 to 20 covers every defined login reason along with codes that fall to the unknown
        // text.
        QTest::newRow("dahua login") << Table::DahuaLogin << CodeRanges{{-1, 20}};
    }

    void otherThreadsGetTheSameTexts()
    {
        QFETCH(Table, table);
        QFETCH(CodeRanges, ranges);
        // The translator is installed before the threads start, so they must see the translation
        // the main thread used for `expected`.
        QTranslator translator;
        QVERIFY(translator.load(":/i18n/errormessage_en.qm"));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QList<int> codes = codesIn(ranges);
        QStringList expected;
        for (int code : codes)
            expected.append(lookUp(table, code));

        // Sized before any thread starts and never resized, so each thread's reference to its own
        // list stays valid. Each thread writes only its own list and only reads `codes`.
        std::vector<QStringList> texts(4);
        std::vector<std::thread> threads;
        for (QStringList &textsOfThread : texts) {
            threads.emplace_back([&codes, &textsOfThread, table] {
                for (int code : codes)
                    textsOfThread.append(lookUp(table, code));
            });
        }
        // All threads are joined before any list is read.
        for (std::thread &thread : threads)
            thread.join();
        for (const QStringList &textsOfThread : texts)
            QCOMPARE(textsOfThread, expected);
    }
};

// No GUI needed, but a QCoreApplication must exist for installTranslator.
QTEST_GUILESS_MAIN(TestErrorMessage)
#include "tst_errormessage.moc"
