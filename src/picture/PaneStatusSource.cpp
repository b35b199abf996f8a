/*
 * Sends a pane's status texts, announcing any change of statusFinal before showMessage. relay
 * consumes the one-shot final flag set by expectFinalText.
 */
#include "picture/PaneStatusSource.h"

#include <utility>

void PaneStatusSource::report(bool isShow, const QString &text, bool final)
{
    m_nextTextFinal = false;
    if (m_statusFinal != final) {
        m_statusFinal = final;
        Q_EMIT statusFinalChanged();
    }
    Q_EMIT showMessage(isShow, text);
}

void PaneStatusSource::relay(bool isShow, const QString &text)
{
    report(isShow, text, std::exchange(m_nextTextFinal, false));
}
