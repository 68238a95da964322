// name.gen.mjs is for files that must come from one description, such as a picture and its hit rectangles.
// Its default export gets a few tools and returns { file beside it: contents }. A .png or .jpg is given as
// our SVG, an .xml as our XML, a .json as a value; bytes are taken as they are.
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { importsOf } from './lib/cache.js';
import { helpers, seededRandom } from './lib/helpers.js';
import { expandSvg, rasterize, renderPicture } from './lib/svg.js';
import { expandXml, writeXml } from './lib/xml.js';

export const plan = (sources) => sources.filter((source) => source.endsWith('.gen.mjs')).map((source) => ({ source }));

function readWithImports(source, content) {
  for (const name of importsOf(content.text(source)))
    readWithImports(path.posix.join(path.posix.dirname(source), name), content);
}

/** Runs a module of the content with the tools that generators get. */
export async function runGenerator(source, content) {
  readWithImports(source, content);
  const beside = (file) => path.posix.join(path.posix.dirname(source), file);
  const generate = (await import(pathToFileURL(path.join(content.root, source)))).default;
  return generate({
    ...helpers,
    seededRandom,
    yaml: (file) => content.yaml(beside(file)),
    text: (file) => content.text(beside(file)),
    rasterize: (svg, scale) => rasterize(expandSvg(content, source, svg), scale),
    load: (name) => (name.endsWith('.json') ? createRequire(import.meta.url)(name) : import(name)),
  });
}

async function encode(file, contents, source, content) {
  if (contents instanceof Uint8Array) return contents;
  if (/\.(png|jpg)$/.test(file)) return renderPicture(expandSvg(content, source, contents), file);
  if (file.endsWith('.xml')) return writeXml(expandXml(content, source, contents));
  return file.endsWith('.json') ? JSON.stringify(contents) : contents;
}

export async function make({ source }, content) {
  const made = {};
  for (const [file, contents] of Object.entries(await runGenerator(source, content)))
    made[path.posix.join(path.posix.dirname(source), file)] = await encode(file, contents, source, content);
  return made;
}
