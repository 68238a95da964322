// Runs jobs side by side. This file is both the pool and, in its threads, the worker.
import os from 'node:os';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';
import { loadBuilder } from '../builders.js';
import { Cache } from './cache.js';
import { Content, describe } from './content.js';

export async function runInWorkers(tasks, contentRoot, onDone) {
  const queue = [...tasks];
  const threads = Number(process.env.CMAKE_BUILD_PARALLEL_LEVEL) || os.cpus().length;
  const work = () =>
    new Promise((resolve, reject) => {
      const worker = new Worker(new URL(import.meta.url), { workerData: contentRoot });
      let task;
      const next = () => ((task = queue.shift()) ? worker.postMessage(task) : worker.terminate().then(resolve));
      worker.on('error', reject).on('message', (answer) => {
        onDone(task, answer);
        next();
      });
      next();
    });
  if (queue.length === 0) return;
  // The picture library must outlive every thread that uses it.
  await import('sharp');
  await Promise.all(Array.from({ length: Math.min(threads, Math.ceil(queue.length / 2)) }, work));
}

if (!isMainThread) {
  parentPort.on('message', async ({ builder, job, key }) => {
    try {
      const content = new Content(workerData);
      const made = await (await loadBuilder(builder)).make(job, content);
      parentPort.postMessage({ result: new Cache().store(key, made, content) });
    } catch (error) {
      parentPort.postMessage({ error: describe(error, job.source) });
    }
  });
}
