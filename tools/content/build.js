// Turns content/ into the resource directory.
//   node build.js [--out DIR] [--content DIR] [--only TEXT]
// --only builds just the sources whose path holds the text. Results are cached by what went into them, in
// $FROSTFIN_CACHE or the user's cache directory, so that checkouts share their work.
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { builders, loadBuilder } from './builders.js';
import { Cache, codeHash } from './lib/cache.js';
import { Content, describe, digest, projectRoot, toolsRoot } from './lib/content.js';
import { Output } from './lib/output.js';
import { runInWorkers } from './lib/pool.js';

const { values: options } = parseArgs({
  options: { out: { type: 'string' }, content: { type: 'string' }, only: { type: 'string' } },
});
const content = new Content(path.resolve(options.content ?? path.join(projectRoot, 'content')));
const output = new Output(path.resolve(options.out ?? path.join(projectRoot, 'build/resources')));
const cache = new Cache();
const errors = [];

async function planJobs(sources) {
  const tasks = [];
  for (const builder of builders) {
    try {
      const code = codeHash(path.join(toolsRoot, `${builder}.js`));
      for (const job of await (await loadBuilder(builder)).plan(sources, content))
        tasks.push({ builder, job, key: digest(code + JSON.stringify(job)) });
    } catch (error) {
      errors.push(describe(error, `the ${builder} builder`));
    }
  }
  return tasks.filter(({ job }) => job.source.includes(options.only ?? ''));
}

async function makeMissing(tasks) {
  for (const task of tasks) task.result = cache.find(task.key, content);
  const missing = tasks.filter((task) => !task.result);
  let done = 0;
  await runInWorkers(missing, content.root, (task, { result, error }) => {
    task.result = result;
    if (error) errors.push(error);
    if (++done % 100 === 0) console.log(`content: ${done} of ${missing.length}`);
  });
  return missing.length;
}

function collectFiles(tasks) {
  const files = new Map();
  const makers = new Map();
  for (const { job, result } of tasks) {
    for (const [file, hash] of Object.entries(result.files)) {
      if (makers.has(file)) errors.push(`${job.source}: makes ${file}, as does ${makers.get(file)}`);
      makers.set(file, job.source);
      files.set(file, hash);
    }
  }
  return files;
}

// A name is relative to a folder that only the app knows, so any file whose path ends in it will do.
function checkNamedFiles(tasks, files) {
  const endings = new Set();
  for (const file of files.keys()) file.split('/').forEach((_, i, steps) => endings.add(steps.slice(i).join('/')));
  for (const { result } of tasks)
    for (const [name, source] of result.named)
      if (!endings.has(name)) errors.push(`${source}: names ${name}, which nothing makes`);
}

function fingerprint(sources) {
  const tools = builders.map((builder) => codeHash(path.join(toolsRoot, `${builder}.js`)));
  const watched = [...sources, '../docs/credits.md'];
  return digest(JSON.stringify([tools, watched.map((source) => [source, content.hashOf(source)])]));
}

const everything = content.list();
const state = fingerprint(everything);
if (!output.isCurrent(state)) {
  const started = Date.now();
  const tasks = await planJobs(everything.filter((source) => !/(^|\/)_/.test(source)));
  const made = await makeMissing(tasks);
  const finished = tasks.filter((task) => task.result);
  const files = collectFiles(finished);
  const whole = !options.only && errors.length === 0;
  if (whole) checkNamedFiles(finished, files);
  output.update(files, cache, { prune: whole, state: whole && errors.length === 0 ? state : null });
  console.log(`content: ${files.size} files, ${made} jobs run, ${((Date.now() - started) / 1000).toFixed(1)} s`);
}
for (const error of new Set(errors)) fs.writeSync(2, `error: ${error}\n`);
process.exitCode = errors.length ? 1 : 0;
