#pragma once

#include <QObject>
#include <QString>

// What a pane's player tells the pane to show over its picture: a text, or none, and
// whether that text is final. A final text names a failure that nothing under way will
// mend (the pane then shows no busy ring beside it); texts of work under way, of a
// reconnection for instance, are not.
class PaneStatusSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool statusFinal READ statusFinal NOTIFY statusFinalChanged)
public:
    using QObject::QObject;

    bool statusFinal() const { return m_statusFinal; }

Q_SIGNALS:
    // `statusFinal` already describes `msg` when this arrives.
    void showMessage(bool isShow, QString msg);
    void statusFinalChanged();

protected:
    void report(bool isShow, const QString &text, bool final = false);
    // The channel's next text is its final word (it gave up).
    void expectFinalText() { m_nextTextFinal = true; }
    // A text of the channel's, final if the channel said so just before.
    void relay(bool isShow, const QString &text);

private:
    bool m_statusFinal = false;
    bool m_nextTextFinal = false;
};
