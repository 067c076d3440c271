// Button pictures: Windows bitmap files, fetched by bare name relative to the
// page and decoded by the browser. A handler that loads pictures runs
// synchronously, so the page reads the files it will need first; the handler
// then takes each file's result in its own order, as the desktop opens them.

// Reason phrases for servers that send none (HTTP/2 has no status text).
const ReasonPhrases = {
  400: 'Bad Request',
  401: 'Unauthorized',
  403: 'Forbidden',
  404: 'Not Found',
  410: 'Gone',
  500: 'Internal Server Error',
  502: 'Bad Gateway',
  503: 'Service Unavailable',
  504: 'Gateway Timeout',
};

function unreadable(url, reason) {
  return { url, unreadable: true, reason };
}

async function decodeBitmap(bytes) {
  // "BM": a Windows bitmap, whatever else the browser could decode.
  const head = new Uint8Array(bytes, 0, Math.min(2, bytes.byteLength));
  if (head.length < 2 || head[0] !== 0x42 || head[1] !== 0x4d)
    return null;
  try {
    const decoded = await createImageBitmap(new Blob([bytes], { type: 'image/bmp' }), {
      premultiplyAlpha: 'none',
      colorSpaceConversion: 'none',
    });
    const canvas = document.createElement('canvas');
    canvas.width = decoded.width;
    canvas.height = decoded.height;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(decoded, 0, 0);
    decoded.close();
    return context.getImageData(0, 0, canvas.width, canvas.height);
  } catch {
    return null;
  }
}

export async function readBitmapFile(bareName, base) {
  const url = new URL(bareName, base).href;
  let bytes;
  try {
    // As the files are at this moment, not as a cache remembers them.
    const response = await fetch(url, { cache: 'no-store', credentials: 'same-origin' });
    if (!response.ok)
      return unreadable(url, response.statusText || ReasonPhrases[response.status] || String(response.status));
    bytes = await response.arrayBuffer();
  } catch (error) {
    return unreadable(url, error instanceof Error ? error.message : String(error));
  }
  const image = await decodeBitmap(bytes);
  return image ? { url, image } : { url, invalid: true };
}

export class BitmapFiles {
  constructor(base) {
    this.base = base;
    this.read = new Map();
  }

  async readAll(bareNames) {
    const results = await Promise.all(bareNames.map(name => readBitmapFile(name, this.base)));
    this.read = new Map(bareNames.map((name, index) => [name, results[index]]));
  }

  // The result of the last read of that file.
  take(bareName) {
    return this.read.get(bareName) ?? unreadable(new URL(bareName, this.base).href, 'Not read');
  }
}
