// A static content host on loopback that writes down each path asked for. With "endless", every event picture
// is an answer that never ends, as fast as loopback carries it.
// Usage: node picture-host.js ROOT REQUESTS [endless]; prints the port once it listens.
const fs = require("fs");
const http = require("http");
const path = require("path");

const [root, requests, manner] = process.argv.slice(2);
const zeros = Buffer.alloc(1 << 16);

const server = http.createServer((request, response) => {
    const name = decodeURIComponent(request.url.split("?")[0]);
    fs.appendFileSync(requests, name + "\n");
    if (manner === "endless" && name.startsWith("/Events/")) {
        response.writeHead(200, {"Content-Type": "image/png"});
        const more = () => {
            while (response.write(zeros))
                ;
        };
        response.on("drain", more);
        request.on("close", () => response.destroy());
        return more();
    }
    const file = path.join(root, path.normalize(name));
    fs.readFile(file, (error, content) => {
        if (error) {
            response.writeHead(404);
            return response.end();
        }
        response.writeHead(200, {"Content-Length": content.length});
        response.end(content);
    });
});
server.listen(0, "127.0.0.1", () => console.log(server.address().port));
