#pragma once

#include <QObject>

// How a request uses the response cache. The values are compared for equality,
// never combined; the gap at 3 is part of what the documents and stored settings use.
namespace NetworkType {
Q_NAMESPACE

enum CacheMode {
    NoCache = 0,
    RequestFailedReadCache = 1,
    IfNoneCacheRequest = 2,
    FirstCacheThenRequest = 4,
};
Q_ENUM_NS(CacheMode)

} // namespace NetworkType
