// A small static server for the web build (build/web/site), with the headers the game's threads
// need: a page may share memory between its workers only when it is cross-origin isolated.
//   node web/serve.mjs [--port N] [--host ADDRESS] [FOLDER]
import { createReadStream, promises as fsp } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

const Isolation = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
  'Cross-Origin-Resource-Policy': 'same-origin',
};

/** Serves `root` on `host`:`port` (0 picks a free port); resolves to the listening server. */
export function serve(root, { port = 8080, host = '127.0.0.1' } = {}) {
  const base = path.resolve(root);
  const server = http.createServer(async (req, res) => {
    const send = (code, text) => {
      res.writeHead(code, { ...Isolation, 'Content-Type': 'text/plain; charset=utf-8' });
      res.end(req.method === 'HEAD' ? undefined : text + '\n');
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return send(405, 'only GET and HEAD');
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://local').pathname);
    } catch {
      return send(400, 'bad address');
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.resolve(base, '.' + path.posix.normalize(name));
    // Nothing outside the served folder, whatever the address says.
    if (file !== base && !file.startsWith(base + path.sep)) return send(403, 'outside the site');
    let stat;
    try {
      stat = await fsp.stat(file);
    } catch {
      return send(404, 'not found');
    }
    if (!stat.isFile()) return send(404, 'not found');
    res.writeHead(200, {
      ...Isolation,
      'Content-Type': Types[path.extname(file)] ?? 'application/octet-stream',
      'Content-Length': stat.size,
      'Cache-Control': 'no-cache',
    });
    if (req.method === 'HEAD') return res.end();
    createReadStream(file).pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  let port = 8080, host = '127.0.0.1', root = null;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--port') port = Number(args[++i]);
    else if (args[i] === '--host') host = args[++i];
    else root = args[i];
  }
  root ??= path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'build', 'web', 'site');
  const server = await serve(root, { port, host });
  const { port: bound } = server.address();
  console.log(`serve-web: ${root} at http://${host === '0.0.0.0' ? 'localhost' : host}:${bound}/ (Ctrl+C stops)`);
}
