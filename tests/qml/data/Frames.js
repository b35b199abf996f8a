// Waits, on the test's thread, for a window frame drawn after now. Qt Quick Test's own
// waitForRendering counts frames with a signal spy that the render thread appends to
// directly while the test's thread reads and deletes it: the address build caught it
// freeing the same memory twice, and it corrupts the heap now and then.
function drawn(testCase, item) {
    const window = item.Window.window
    let swapped = false
    const mark = () => { swapped = true }
    window.frameSwapped.connect(mark)
    window.update()
    testCase.tryVerify(() => swapped, 10000, "a frame drawn")
    window.frameSwapped.disconnect(mark)
}
