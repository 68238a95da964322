import { blocks, pictureSize } from './_blocks.mjs';

function picture(block) {
  const { width, height } = pictureSize(block);
  return `<svg width="${2 * width}" height="${2 * height}" viewBox="${-width / 2} ${-height / 2} ${width} ${height}">
    <part name="./_block" look="${block.look}" w="${block.width + 2}" h="${block.height + 2}"
          color="${block.color ?? ''}" motif="${block.motif ?? ''}"/>
  </svg>`;
}

export default () => Object.fromEntries(Object.entries(blocks).map(([name, block]) => [`${name}.png`, picture(block)]));
