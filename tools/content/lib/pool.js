// Runs jobs side by side. This file is both the pool and, in its processes, the worker.
// Workers are processes rather than threads: every sound starts a few programs, and the cost of
// starting one grows with the memory of the process that does it.
import { fork } from 'node:child_process';
import { once } from 'node:events';
import os from 'node:os';
import { fileURLToPath } from 'node:url';
import { loadBuilder } from '../builders.js';
import { Cache } from './cache.js';
import { Content, describe } from './content.js';

const thisFile = fileURLToPath(import.meta.url);
/** A worker that has grown past this many bytes is replaced before it serves another builder. */
const bloated = 200 << 20;

/** Works on the queue in one process, until the queue is empty or the process should be replaced. */
async function workShift(queue, contentRoot, onDone) {
  const worker = fork(thisFile, [contentRoot], { serialization: 'advanced' });
  const died = once(worker, 'exit');
  for (let task; (task = queue.shift()); ) {
    worker.send(task);
    const [answer] = await Promise.race([once(worker, 'message'), died.then(() => [])]);
    if (!answer) return onDone(task, { error: `${task.job.source}: the ${task.builder} builder crashed` });
    onDone(task, answer);
    if (answer.memory > bloated && queue[0]?.builder !== task.builder) break;
  }
  worker.kill();
  await died;
}

export async function runInWorkers(tasks, contentRoot, onDone) {
  const queue = [...tasks];
  const workers = Number(process.env.CMAKE_BUILD_PARALLEL_LEVEL) || os.cpus().length;
  const work = async () => {
    while (queue.length) await workShift(queue, contentRoot, onDone);
  };
  await Promise.all(Array.from({ length: Math.min(workers, Math.ceil(queue.length / 2)) }, work));
}

async function answerTo({ builder, job, key }, contentRoot) {
  try {
    const content = new Content(contentRoot);
    const made = await (await loadBuilder(builder)).make(job, content);
    return { result: new Cache().store(key, made, content) };
  } catch (error) {
    return { error: describe(error, job.source) };
  }
}

if (process.argv[1] === thisFile)
  process.on('message', async (task) =>
    process.send({ ...(await answerTo(task, process.argv[2])), memory: process.memoryUsage.rss() }),
  );
