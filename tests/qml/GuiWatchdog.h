#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// How long the thread it lives on (the GUI thread) went without running its event loop:
// a precise 5 ms timer notes the largest gap between two of its ticks while it watches.
class GuiWatchdog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double longestGap READ longestGap NOTIFY longestGapChanged)
    Q_PROPERTY(bool watching READ watching NOTIFY watchingChanged)
public:
    explicit GuiWatchdog(QObject *parent = nullptr)
        : QObject(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &GuiWatchdog::tick);
    }

    // In milliseconds, the timer's own 5 ms included.
    double longestGap() const { return m_longestGap; }
    bool watching() const { return m_timer.isActive(); }

    Q_INVOKABLE void start()
    {
        m_longestGap = 0;
        m_clock.start();
        m_timer.start();
        emit longestGapChanged();
        emit watchingChanged();
    }

    Q_INVOKABLE void stop()
    {
        tick();
        m_timer.stop();
        emit watchingChanged();
    }

Q_SIGNALS:
    void longestGapChanged();
    void watchingChanged();

private:
    void tick()
    {
        if (!m_timer.isActive())
            return;
        const double gap = double(m_clock.nsecsElapsed()) / 1e6;
        m_clock.restart();
        if (gap > m_longestGap) {
            m_longestGap = gap;
            emit longestGapChanged();
        }
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_longestGap = 0;
};
