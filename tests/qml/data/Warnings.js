.pragma library

// The warnings that fail a test: every one but a note of Qt's own. Qt's threaded render
// loop hands a window's animations to another driver as the window shows or hides, and
// then may say that the driver it stops was not running (once in 38 runs of the camera
// page's test). It is Qt's bookkeeping alone: nothing of ours is told or changed.
var failing = /^(?!QUnifiedTimer::stopAnimationDriver: driver is not running$)/
