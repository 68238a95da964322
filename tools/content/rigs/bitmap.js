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

  /** The pixels of `box`, averaged down to the size given. */
  shrunk(box, width, height) {
    const shrunk = new Bitmap(width, height);
    const scaleX = (box.right - box.left) / width,
      scaleY = (box.bottom - box.top) / height;
    for (let y = 0; y < height; y++) {
      const top = box.top + Math.floor(y * scaleY),
        bottom = Math.max(top + 1, box.top + Math.floor((y + 1) * scaleY));
      for (let x = 0; x < width; x++) {
        const left = box.left + Math.floor(x * scaleX),
          right = Math.max(left + 1, box.left + Math.floor((x + 1) * scaleX));
        const sum = [0, 0, 0, 0];
        for (let row = top; row < bottom; row++)
          for (let column = left; column < right; column++) {
            const pixel = this.pixel(column, row);
            for (let channel = 0; channel < 4; channel++) sum[channel] += pixel[channel];
          }
        const count = (bottom - top) * (right - left);
        shrunk.pixel(x, y).set(sum.map((value) => Math.round(value / count)));
      }
    }
    return shrunk;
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
