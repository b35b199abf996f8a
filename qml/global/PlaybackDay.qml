pragma Singleton

import QtQuick

// The day a replay covers: which minutes of it can be replayed, and the texts of its
// dates and times. `now` may be given so that a caller judges against one moment.
QtObject {
    id: playbackDay

    function dateText(date) {
        return Qt.formatDate(date, "yyyy-MM-dd")
    }

    function yesterday(now) {
        const today = now === undefined ? new Date() : now
        return playbackDay.dateText(new Date(today.getFullYear(), today.getMonth(), today.getDate() - 1))
    }

    // Today's recordings reach up to now: the timeline stops at the current minute and
    // the range ends ten minutes ago, what a recorder has surely written by then.
    function limits(dateText, now) {
        const moment = now === undefined ? new Date() : now
        if (dateText !== playbackDay.dateText(moment))
            return { isToday: false, sliderMax: 1440, endTime: "23:59:59" }
        // In the first ten minutes of a day, ten minutes ago was yesterday: the range then
        // ends now, with what the recorder has of today so far (ending it at midnight
        // would ask for an empty range, which recorders refuse).
        const tenMinutesAgo = new Date(moment.getTime() - 10 * 60 * 1000)
        const settled = playbackDay.dateText(tenMinutesAgo) === dateText ? tenMinutesAgo : moment
        return { isToday: true, sliderMax: moment.getHours() * 60 + moment.getMinutes(),
                 endTime: Qt.formatTime(settled, "HH:mm:ss") }
    }

    // "HH:mm:00" of a timeline position in minutes.
    function startTime(minutes) {
        return playbackDay.clockText(Math.floor(minutes)).substring(0, 5) + ":00"
    }

    // "HH:mm:ss" of a timeline position in minutes, 1440 being "24:00:00".
    function clockText(minutes) {
        const seconds = Math.max(0, Math.round(minutes * 60))
        const two = value => String(value).padStart(2, "0")
        return two(Math.floor(seconds / 3600)) + ":" + two(Math.floor(seconds / 60) % 60) + ":" + two(seconds % 60)
    }

    // A "yyyy-MM-dd" text as a local date; an invalid date for anything else.
    function parse(dateText) {
        const parts = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(dateText))
        return parts ? new Date(Number(parts[1]), Number(parts[2]) - 1, Number(parts[3])) : new Date(NaN)
    }
}
