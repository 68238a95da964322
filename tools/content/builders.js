// The builders, each a module of this folder with two exports:
//   plan(sources, content)  the jobs that the source files call for; a job is plain data with a `source`
//   make(job, content)      that job's files, as { path in the resource directory: text or bytes }
// A job runs again only when its data, a file it read through `content`, or its builder's code has changed.
export const builders = [
  'books',
  'cards',
  'data',
  'dictionary',
  'fonts',
  'generators',
  'layouts',
  'music',
  'pictures',
  'rigs',
  'sounds',
  'strings',
  'voices',
  'wordvoices',
];

export const loadBuilder = (name) => import(`./${name}.js`);
