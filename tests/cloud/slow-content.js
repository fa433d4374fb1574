// A content host on a slow line: it serves the folder, but takes 13 s over each vehicle, as a phone on a weak
// signal takes over the first one. Writes its port to the file once it listens.
// Usage: node slow-content.js ROOT PORT_FILE
const fs = require('fs');
const http = require('http');
const path = require('path');

const [root, portFile] = process.argv.slice(2);
const SECONDS = 13;

const server = http.createServer((request, response) => {
    const name = decodeURIComponent(request.url.split('?')[0]);
    fs.readFile(path.join(root, path.normalize(name)), (error, content) => {
        if (error) {
            response.writeHead(404);
            return response.end();
        }
        response.writeHead(200, {'Content-Length': content.length});
        if (!name.endsWith('.glb'))
            return response.end(content);
        let sent = 0;
        const piece = Math.ceil(content.length / (SECONDS * 10));
        const timer = setInterval(() => {
            response.write(content.subarray(sent, sent + piece));
            sent += piece;
            if (sent >= content.length) {
                clearInterval(timer);
                response.end();
            }
        }, 100);
        request.on('close', () => clearInterval(timer));
    });
});
server.listen(0, '127.0.0.1', () => {
    fs.writeFileSync(portFile + '.new', String(server.address().port));
    fs.renameSync(portFile + '.new', portFile);
});
