// A real JSON-tree REST service on 127.0.0.1, made as strict as a hosted one where the game's test needs it: it
// serves only its namespace, refuses to order by children that no rule indexes, answers print=silent with 204,
// and can be stopped and started again (SIGUSR1, SIGUSR2) with its tree kept.
//
// node strict-cloud.js --namespace NAME --port-file FILE [--seed FILE --now UNIX_SECONDS]
'use strict';

const fs = require('fs');
const http = require('http');
const FirebaseServer = require('firebase-server');

const options = {};
for (let index = 2; index < process.argv.length; index += 2)
    options[process.argv[index].replace(/^--/, '')] = process.argv[index + 1];

// The seed maps paths to values, in which "{now}" or "{now+14d}" stands for that moment.
function Seeded(file, now) {
    const tree = {};
    const text = fs.readFileSync(file, 'utf8').replace(/"\{now(?:\+(\d+)d)?\}"/g,
        (match, days) => String(Number(now) + Number(days || 0) * 86400));
    for (const [path, value] of Object.entries(JSON.parse(text))) {
        const names = path.split('/');
        let node = tree;
        for (const name of names.slice(0, -1))
            node = node[name] = node[name] || {};
        node[names[names.length - 1]] = value;
    }
    return tree;
}

const tree = new FirebaseServer({port: 0, address: '127.0.0.1', rest: true}, 'marrowfield',
    options.seed ? Seeded(options.seed, options.now) : null);

function Refuse(response, status, error) {
    response.writeHead(status, {'Content-Type': 'application/json'});
    response.end(JSON.stringify({error}));
}

function Serve(request, response) {
    const url = new URL(request.url, 'http://127.0.0.1');
    const path = url.pathname.replace(/\.json$/, '');
    if (url.searchParams.get('ns') !== options.namespace)
        return Refuse(response, 404, `Namespace ${url.searchParams.get('ns')} does not exist.`);
    if (url.searchParams.has('orderBy'))
        return Refuse(response, 400, `Index not defined, add ".indexOn": ${url.searchParams.get('orderBy')}, ` +
            `for path "${path}", to the rules`);
    const inner = http.request({host: '127.0.0.1', port: tree.getPort(), path: url.pathname,
        method: request.method, headers: {'Content-Type': 'application/json'}}, answer => {
        const silent = url.searchParams.get('print') === 'silent' && answer.statusCode === 200;
        response.writeHead(silent ? 204 : answer.statusCode, silent ? {} : answer.headers);
        if (silent) {
            answer.resume();
            response.end();
        } else {
            answer.pipe(response);
        }
    });
    inner.on('error', error => Refuse(response, 502, error.message));
    request.pipe(inner);
}

const front = http.createServer(Serve);
const sockets = new Set();
front.on('connection', socket => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
});
let port = 0;
function Listen() {
    front.listen(port, '127.0.0.1', () => {
        port = front.address().port;
        fs.writeFileSync(options['port-file'], String(port));
    });
}

process.on('SIGUSR1', () => {
    front.close();
    for (const socket of sockets)
        socket.destroy();
});
process.on('SIGUSR2', () => {
    if (!front.listening)
        Listen();
});
process.on('SIGTERM', () => process.exit(0));
tree.https.on('listening', Listen);
