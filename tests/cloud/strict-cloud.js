// A real JSON-tree REST service on 127.0.0.1, made as strict as a hosted one where the game's test needs it: it
// serves only its namespace, refuses to order by children that no rule indexes, answers print=silent with 204,
// and can be stopped and started again (SIGUSR1, SIGUSR2) with its tree kept. It can also play the networks that
// lie or hang: on SIGHUP it takes the manner named in the mode file, "serve", "portal" (every request answered
// with 200 and a web page, as a captive portal does), "deny-writes" (every write answered with 200 and
// {"error": "Permission denied"}, as a gateway in between may), "deny" (so too every read but the operator's), "hang" (each connection taken and never answered),
// "hang-state" (only the reads of an event's state hang), "stall" (each answer's head sent, with its length, and
// then nothing) or "stall-pictures" (so for the pictures alone, what is no JSON), and writes the manner it took to
// the mode file + ".now".
//
// The package's own REST interface neither decodes a path's percent-encoding nor looks at rules or tokens, so this
// front reads and writes the package's tree itself, as a hosted service does: names are decoded and checked, and
// once rules are loaded (PUT /.settings/rules.json with the secret as auth) every request is judged by them with
// the package's rules evaluator. The secret is an admin's credential; any other auth must be a JWT signed with it
// (HS256), whose claims "d" or "sub" give the auth of the rules. Until rules are loaded, anything goes.
//
// node strict-cloud.js --namespace NAME --port-file FILE [--mode-file FILE] [--secret SECRET]
//     [--seed FILE --now UNIX_SECONDS]
'use strict';

const fs = require('fs');
const http = require('http');
const FirebaseServer = require('firebase-server');
const jwt = require('jwt-simple');
const targaryen = require('targaryen');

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

function IsOperators(request) {
    const url = new URL(request.url, 'http://127.0.0.1');
    return Boolean(options.secret) && url.searchParams.get('auth') === options.secret;
}

// The operator's reads are answered all the same, so that a test can look.
function IsGameStateRead(request) {
    const url = new URL(request.url, 'http://127.0.0.1');
    return request.method === 'GET' && url.pathname.includes('/event_save_') && !IsOperators(request);
}

function Serve(request, response) {
    if (manner === 'portal') {
        request.resume();
        response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
        return response.end(PORTAL_PAGE);
    }
    if ((manner === 'deny-writes' && request.method !== 'GET') || (manner === 'deny' && !IsOperators(request))) {
        request.resume();
        return Send(response, 200, {error: 'Permission denied'});
    }
    if (manner === 'hang' || (manner === 'hang-state' && IsGameStateRead(request))) {
        request.resume();
        return hung.add(response);
    }
    if (manner === 'stall' || (manner === 'stall-pictures' && !request.url.split('?')[0].endsWith('.json'))) {
        request.resume();
        response.writeHead(200, {'Content-Type': 'application/json', 'Content-Length': '100000'});
        response.flushHeaders();
        return hung.add(response);
    }
    const url = new URL(request.url, 'http://127.0.0.1');
    if (url.searchParams.get('ns') !== options.namespace)
        return Refuse(response, 404, `Namespace ${url.searchParams.get('ns')} does not exist.`);
    let body = '';
    request.setEncoding('utf8');
    request.on('data', data => body += data);
    request.on('end', () => Answer(request.method, url, body, response).catch(
        error => Refuse(response, 500, String(error))));
}

// No node can have these in its name.
const UNNAMEABLE = /[.$#[\]\u0000-\u001f\u007f]/;
let rules = null;

function Names(url) {
    const names = url.pathname.replace(/\.json$/, '').split('/').filter(name => name !== '');
    return names.map(name => decodeURIComponent(name));
}

// The auth of the rules, "admin", or undefined for a token that is no credential of this service.
function AuthOf(url) {
    const token = url.searchParams.get('auth');
    if (token === null)
        return null;
    if (options.secret && token === options.secret)
        return 'admin';
    try {
        const claims = jwt.decode(token, options.secret || '', !options.secret, 'HS256');
        if (claims.exp && claims.exp * 1000 < Date.now())
            return undefined;
        return claims.d || {uid: claims.sub || claims.user_id};
    } catch (error) {
        return undefined;
    }
}

// The rules of a node, following "$" names where no rule has the node's own.
function RulesAt(names) {
    let node = rules && rules.rules;
    for (const name of names) {
        if (!node)
            return null;
        node = node[name] || node[Object.keys(node).find(key => key.startsWith('$'))];
    }
    return node || null;
}

function Ordered(value, child, count) {
    if (value === null || typeof value !== 'object')
        return value;
    const at = entry => entry[1] !== null && typeof entry[1] === 'object' && child in entry[1] ? entry[1][child] :
        null;
    const entries = Object.entries(value).sort((one, other) => {
        const [a, b] = [at(one), at(other)];
        if (a === b)
            return one[0] < other[0] ? -1 : 1;
        return a === null ? -1 : b === null ? 1 : a < b ? -1 : 1;
    });
    return Object.fromEntries(count ? entries.slice(0, count) : entries);
}

async function Answer(method, url, body, response) {
    let names;
    try {
        names = Names(url);
    } catch (error) {
        return Refuse(response, 400, 'Invalid path: Invalid token in path');
    }
    const path = names.join('/');
    if (path !== '.settings/rules' && names.some(name => UNNAMEABLE.test(name)))
        return Refuse(response, 400, 'Invalid path: Invalid token in path');
    const auth = AuthOf(url);
    if (auth === undefined)
        return Refuse(response, 401, 'Could not parse auth token.');

    if (path === '.settings/rules') {
        if (auth !== 'admin')
            return Refuse(response, 401, 'Permission denied');
        if (method === 'GET')
            return Send(response, 200, rules || {rules: {'.read': true, '.write': true}});
        try {
            targaryen.database(JSON.parse(body), null);
        } catch (error) {
            return Refuse(response, 400, String(error.message));
        }
        rules = JSON.parse(body);
        return Send(response, 200, {status: 'ok'});
    }

    const orderBy = url.searchParams.get('orderBy');
    const indexed = [].concat((RulesAt(names) || {})['.indexOn'] || []);
    if (orderBy !== null && !indexed.includes(JSON.parse(orderBy)))
        return Refuse(response, 400, `Index not defined, add ".indexOn": ${orderBy}, for path "/${path}", to the ` +
            'rules');

    let value = null;
    if (method === 'PUT' || method === 'PATCH') {
        try {
            value = JSON.parse(body);
        } catch (error) {
            return Refuse(response, 400, 'Invalid data; couldn\'t parse JSON object, array, or value.');
        }
    }
    if (rules && auth !== 'admin') {
        const judge = targaryen.database(rules, await tree.exportData()).as(auth);
        const verdict = method === 'GET' ? judge.read(path) :
            method === 'PATCH' ? judge.update(path, value) : judge.write(path, value);
        if (!verdict.allowed)
            return Refuse(response, 401, 'Permission denied');
    }

    // The package keeps its tree offline, where a write is done at once but its promise never settles.
    const node = path ? tree.baseRef.child(path) : tree.baseRef;
    if (method === 'PUT')
        node.set(value);
    else if (method === 'PATCH')
        node.update(value);
    else if (method === 'DELETE')
        node.remove();
    else if (method !== 'GET')
        return Refuse(response, 405, `No such method: ${method}`);
    if (url.searchParams.get('print') === 'silent') {
        response.writeHead(204, {});
        return response.end();
    }
    // An update is answered with the members written.
    let answer = method === 'PUT' || method === 'PATCH' ? value : (await node.once('value')).val();
    if (orderBy !== null)
        answer = Ordered(answer, JSON.parse(orderBy), Number(url.searchParams.get('limitToFirst')));
    Send(response, 200, answer);
}

function Send(response, status, value) {
    response.writeHead(status, {'Content-Type': 'application/json'});
    response.end(JSON.stringify(value));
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
    if (!['serve', 'portal', 'deny-writes', 'deny', 'hang', 'hang-state', 'stall', 'stall-pictures'].includes(wanted))
        throw new Error(`No such manner: ${wanted}`);
    manner = wanted;
    fs.writeFileSync(options['mode-file'] + '.now', manner);
});
process.on('SIGTERM', () => process.exit(0));
tree.https.on('listening', Listen);
