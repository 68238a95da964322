// Puts the bundled fonts beside the list of their aliases.
import fs from 'node:fs';
import path from 'node:path';
import { fontFiles } from './lib/fontfiles.js';

export const plan = (sources) =>
  sources.filter((source) => source.endsWith('/fonts.json.yaml')).map((source) => ({ source }));

export function make({ source }, content) {
  const fonts = content.yaml(source);
  for (const file of [fonts.default, ...Object.values(fonts.aliases)]) content.expect(file, source);
  const folder = path.posix.dirname(source);
  return Object.fromEntries(Object.entries(fontFiles).map(([name, file]) => [`${folder}/${name}`, fs.readFileSync(file)]));
}
