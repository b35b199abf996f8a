/*
 * Stores a download's destination path and append flag, and the object is owned by its parent.
 */
#include "helper/network/FluDownloadParam.h"

FluDownloadParam::FluDownloadParam(const QString &destPath, bool append, QObject *parent)
    : QObject(parent)
    , m_destPath(destPath)
    , m_append(append)
{
}
