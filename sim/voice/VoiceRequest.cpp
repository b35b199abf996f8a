/*
 * Checks one received message and turns it into a VoiceRequest. The content must be a JSON object
 * naming the expected function, and its "body" field must be a string that itself holds a second
 * JSON object with the four data fields. Each helper returns an empty optional and writes a reason
 * into *problem on the first check that fails, so parse stops at the first fault and the caller
 * gets exactly one reason.
 */
#include "VoiceRequest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

const QString kFunction = QStringLiteral("/qel/sendVoice");

// Valid JSON that is not an object, such as "[1]", fails the second check; "what" only names the
// part in the reason.
std::optional<QJsonObject> parseObject(const QByteArray &json, const QString &what, QString *problem)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *problem = QStringLiteral("%1 is not valid JSON: %2 at offset %3")
                       .arg(what, parseError.errorString())
                       .arg(parseError.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        *problem = QStringLiteral("%1 is not a JSON object").arg(what);
        return std::nullopt;
    }
    return document.object();
}

std::optional<QString> stringField(const QJsonObject &object, const QString &key, QString *problem)
{
    const QJsonValue value = object.value(key);
    if (!value.isString()) {
        *problem = QStringLiteral("field \"%1\" is missing or not a string").arg(key);
        return std::nullopt;
    }
    return value.toString();
}

// Accepts only a string of non-negative milliseconds: "1500" gives 1500, while a JSON number, "-5"
// or "12abc" fail.
std::optional<qint64> timeField(const QJsonObject &object, QString *problem)
{
    const auto text = stringField(object, QStringLiteral("time"), problem);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 time = text->toLongLong(&ok);
    if (!ok || time < 0) {
        *problem = QStringLiteral("field \"time\" is not a count of milliseconds: \"%1\"").arg(text->left(32));
        return std::nullopt;
    }
    return time;
}

// The decoded bytes must form whole 16-bit samples: four bytes pass, three or zero are rejected,
// and invalid Base64 aborts decoding.
std::optional<QByteArray> soundField(const QJsonObject &object, QString *problem)
{
    const auto text = stringField(object, QStringLiteral("sound"), problem);
    if (!text)
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        *problem = QStringLiteral("field \"sound\" is not valid Base64");
        return std::nullopt;
    }
    if (decoded.decoded.isEmpty() || decoded.decoded.size() % 2 != 0) {
        *problem = QStringLiteral("field \"sound\" does not hold whole 16-bit samples (%1 bytes)")
                       .arg(decoded.decoded.size());
        return std::nullopt;
    }
    return decoded.decoded;
}

} // namespace

std::optional<VoiceRequest> VoiceRequest::parse(const QByteArray &content, QString *problem)
{
    const auto outer = parseObject(content, QStringLiteral("message"), problem);
    if (!outer)
        return std::nullopt;
    const auto function = stringField(*outer, QStringLiteral("function"), problem);
    if (!function)
        return std::nullopt;
    if (*function != kFunction) {
        *problem = QStringLiteral("unknown function \"%1\"").arg(function->left(64));
        return std::nullopt;
    }
    const auto body = stringField(*outer, QStringLiteral("body"), problem);
    if (!body)
        return std::nullopt;
    // The body arrives as a JSON string, so it is parsed a second time as its own object.
    const auto inner = parseObject(body->toUtf8(), QStringLiteral("body"), problem);
    if (!inner)
        return std::nullopt;
    // Each later field is read only when the previous one succeeded, so *problem keeps the reason
    // of the first bad field, checked in the order codes, enterpriseId, time, sound.
    const auto codes = stringField(*inner, QStringLiteral("codes"), problem);
    const auto enterpriseId = codes ? stringField(*inner, QStringLiteral("enterpriseId"), problem) : std::nullopt;
    const auto time = enterpriseId ? timeField(*inner, problem) : std::nullopt;
    const auto sound = time ? soundField(*inner, problem) : std::nullopt;
    if (!sound)
        return std::nullopt;
    return VoiceRequest{*codes, *enterpriseId, *time, *sound};
}
