/*
 * Keeps the one base colour from which every shade in the header is computed.
 */
#include "FluAccentColor.h"

FluAccentColor::FluAccentColor(const QColor &normal, QObject *parent)
    : QObject(parent)
    , m_normal(normal)
{
}
