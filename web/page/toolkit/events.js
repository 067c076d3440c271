// The page's input events, handled one at a time in the order they came, as
// a window's event loop takes them. An event may need a step that is not
// synchronous (reading files) before its handler runs; the events after it
// wait. Input that comes due while the error box is open is dropped, as the
// desktop's modal box swallows it.

export class InputQueue {
  constructor(errorBox) {
    this.errorBox = errorBox;
    this.tail = Promise.resolve();
  }

  post(handler, prepare = null) {
    this.tail = this.tail.then(async () => {
      if (this.errorBox.open)
        return;
      if (prepare)
        await prepare();
      if (!this.errorBox.open)
        handler();
    }).catch(error => console.error(error));
  }
}
