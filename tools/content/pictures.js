// name.svg makes name.png and name.jpg.svg makes name.jpg.
// name.set.svg holds several pictures, each an <svg file="..."> of its own that may use the set's <defs>.
import path from 'node:path';
import { ContentError } from './lib/content.js';
import { expandSvg, renderPicture } from './lib/svg.js';
import { elementsOf } from './lib/template.js';

export const plan = (sources) => sources.filter((source) => source.endsWith('.svg')).map((source) => ({ source }));

export async function make({ source }, content) {
  const root = expandSvg(content, source);
  if (source.endsWith('.set.svg')) return makeSet(root, source);
  const file = source.endsWith('.jpg.svg') ? source.slice(0, -4) : source.replace(/svg$/, 'png');
  return { [file]: await renderPicture(root, file) };
}

async function makeSet(root, source) {
  const members = elementsOf(root.children);
  const shared = members.filter(({ name }) => name === 'defs');
  const made = {};
  for (const picture of members.filter(({ name }) => name !== 'defs')) {
    const { file } = picture.attributes;
    if (!file) throw new ContentError(source, `a <${picture.name}> of the set has no file="..."`);
    const whole = { ...picture, children: [...shared, ...picture.children] };
    made[path.posix.join(path.posix.dirname(source), file)] = await renderPicture(whole, file);
  }
  return made;
}
