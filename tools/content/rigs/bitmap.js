// Plain premultiplied RGBA pixels, and the few things that the rig builder does with them.
import sharp from 'sharp';
import { rasterize } from '../lib/svg.js';

const FAINT = 8; // alpha up to this does not count as part of the figure

export class Bitmap {
  constructor(width, height, data = new Uint8Array(width * height * 4)) {
    Object.assign(this, { width, height, data });
  }

  static render(svg) {
    const image = rasterize(svg);
    return new Bitmap(image.width, image.height, image.pixels);
  }

  pixel(x, y) {
    const at = (y * this.width + x) * 4;
    return this.data.subarray(at, at + 4);
  }

  isSolid(x, y) {
    return x >= 0 && y >= 0 && x < this.width && y < this.height && this.data[(y * this.width + x) * 4 + 3] > FAINT;
  }

  /** The box round what is solid within `area`; undefined when nothing is. */
  bounds(area = { left: 0, top: 0, right: this.width, bottom: this.height }) {
    let left = Infinity,
      top = Infinity,
      right = 0,
      bottom = 0;
    for (let y = area.top; y < area.bottom; y++)
      for (let x = area.left; x < area.right; x++) {
        if (!this.isSolid(x, y)) continue;
        left = Math.min(left, x);
        top = Math.min(top, y);
        right = Math.max(right, x + 1);
        bottom = y + 1;
      }
    return right ? { left, top, right, bottom } : undefined;
  }

  /** A copy that has only the pixels for which `keeps(x, y)` holds. */
  filtered(keeps) {
    const copy = new Bitmap(this.width, this.height, Uint8Array.from(this.data));
    for (let y = 0; y < this.height; y++)
      for (let x = 0; x < this.width; x++)
        if (this.data[(y * this.width + x) * 4 + 3] && !keeps(x, y)) copy.pixel(x, y).fill(0);
    return copy;
  }

  paste(source, box, x, y) {
    for (let row = box.top; row < box.bottom; row++) {
      const line = source.data.subarray((row * source.width + box.left) * 4, (row * source.width + box.right) * 4);
      this.data.set(line, ((y + row - box.top) * this.width + x) * 4);
    }
  }

  png() {
    const { width, height } = this;
    return sharp(this.data, { raw: { width, height, channels: 4, premultiplied: true } })
      .png()
      .toBuffer();
  }
}
