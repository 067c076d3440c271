// The application's error box: a modal dialog with the error's text and an OK
// button. While it is open the page takes no input, but timers tick on.

export class ErrorBox {
  constructor(dialog) {
    this.dialog = dialog;
    this.title = dialog.querySelector('.error-title');
    this.text = dialog.querySelector('.error-text');
    this.ok = dialog.querySelector('.error-ok');
    this.closed = Promise.resolve();
    this.ok.addEventListener('click', () => dialog.close());
  }

  get open() {
    return this.dialog.open;
  }

  show(title, text) {
    const before = document.activeElement;
    this.title.textContent = title;
    this.text.textContent = text;
    this.closed = new Promise(resolve => {
      this.dialog.addEventListener('close', () => {
        if (before instanceof HTMLElement && before.isConnected)
          before.focus({ preventScroll: true });
        resolve();
      }, { once: true });
    });
    this.dialog.showModal();
    this.ok.focus();
  }
}
