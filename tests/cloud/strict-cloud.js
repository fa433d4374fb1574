// A real JSON-tree REST service on 127.0.0.1, made as strict as a hosted one where the game's test needs it: it
// serves only its namespace, refuses to order by children that no rule indexes, answers print=silent with 204,
// and can be stopped and started again (SIGUSR1, SIGUSR2) with its tree kept. It can also play the networks that
// lie or hang: on SIGHUP it takes the manner named in the mode file, "serve", "portal" (every request answered
// with 200 and a web page, as a captive portal does) or "hang" (each connection taken and never answered), and
// writes the manner it took to the mode file + ".now".
//
// node strict-cloud.js --namespace NAME --port-file FILE [--mode-file FILE] [--seed FILE --now UNIX_SECONDS]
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

const PORTAL_PAGE = '<!DOCTYPE html>\n<html><head><title>Welcome aboard</title></head>\n' +
    '<body><h1>Connect to the on-board network</h1><p>Accept the terms to browse.</p></body></html>\n';
let manner = 'serve';
// Kept so that the connections stay open, unanswered.
const hung = new Set();

function Serve(request, response) {
    if (manner === 'portal') {
        request.resume();
        response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
        return response.end(PORTAL_PAGE);
    }
    if (manner === 'hang') {
        request.resume();
        return hung.add(response);
    }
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
process.on('SIGHUP', () => {
    const wanted = fs.readFileSync(options['mode-file'], 'utf8').trim();
    if (!['serve', 'portal', 'hang'].includes(wanted))
        throw new Error(`No such manner: ${wanted}`);
    manner = wanted;
    fs.writeFileSync(options['mode-file'] + '.now', manner);
});
process.on('SIGTERM', () => process.exit(0));
tree.https.on('listening', Listen);
