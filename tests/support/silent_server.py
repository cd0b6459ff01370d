"""A print server that takes connections and never answers, for tests that
tell "does not answer" from "none running". Listens on a free port of
127.0.0.1, writes the port to the file given, and quits after a minute."""
import socket
import sys
import time

server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(8)
server.settimeout(1)
with open(sys.argv[1], "w") as port:
    port.write(str(server.getsockname()[1]))
held = []
end = time.time() + 60
while time.time() < end:
    try:
        held.append(server.accept()[0])
    except socket.timeout:
        pass
