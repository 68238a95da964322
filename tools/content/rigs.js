// name.rig.yaml, with its drawing _name.svg or a stock picture, makes name.json, name.atlas and name.page.png.
import path from 'node:path';
import { rigDrawing } from './lib/svg.js';
import { compileRig } from './rigs/compile.js';

const { basename } = path.posix;
const ending = '.rig.yaml';

export const plan = (sources) => sources.filter((source) => source.endsWith(ending)).map((source) => ({ source }));

/**
 * A rig's settings. One that is `like` another rig takes all of that one's settings and its drawing, but for those
 * that it gives itself: the same figure at another `texture`, say.
 */
export function rigSettings(source, content) {
  const { like, ...own } = content.yaml(source);
  if (!like) return own;
  const model = path.posix.join(path.posix.dirname(source), like);
  return { drawing: `_${basename(model, ending)}.svg`, ...rigSettings(model, content), ...own };
}

export function readRig(source, content) {
  const rig = rigSettings(source, content);
  const svg = rigDrawing(content, source, undefined, rig);
  return compileRig(rig, svg, rig.template && content.yaml(`_parts/rig/${rig.template}.yaml`));
}

export async function make({ source }, content) {
  const { skeleton, regions, page } = readRig(source, content);
  const stem = source.slice(0, -ending.length);
  const pageFile = `${stem}.page.png`;
  return {
    [`${stem}.json`]: JSON.stringify(skeleton),
    [`${stem}.atlas`]: JSON.stringify({ page: basename(pageFile), regions }),
    [pageFile]: await page.png(),
  };
}
