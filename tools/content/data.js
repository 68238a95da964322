// name.json.yaml makes name.json. JSON files and ready-made pictures are taken as they are, and the credits ship too.
import path from 'node:path';

const credits = '../docs/credits.md';

export const plan = (sources, content) =>
  [...sources.filter((source) => /\.(json|json\.yaml|png|jpg)$/.test(source)), credits]
    .filter((source) => content.has(source))
    .map((source) => ({ source }));

export function make({ source }, content) {
  if (source === credits) return { [path.posix.basename(source)]: content.bytes(source) };
  if (!source.includes('.json')) return { [source]: content.bytes(source) };
  const data = source.endsWith('.yaml') ? content.yaml(source) : JSON.parse(content.text(source));
  if (data.textureFileName) content.expect(data.textureFileName, source);
  return { [source.replace(/\.yaml$/, '')]: JSON.stringify(data) };
}
