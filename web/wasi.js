// The ten functions of WASI preview 1 that the program imports.  They
// are served here rather than by a WASI package, for two reasons:
// - standard input and output are pipes, as a script gives them, neither
//   a terminal nor a seekable file;
// - the page loads no code but its own.
// The program needs no clock and no file.

const ok = 0;
const badf = 8;
const spipe = 70;

// Thrown by proc_exit to leave the program, as exit() leaves a process.
export function Exit(status) {
    this.status = status;
}

// The standard streams of one run of the program: its input as bytes,
// how much of it the program has taken, and what it wrote to standard
// output (1) and standard error (2); memory is the instance's, once
// there is one.
export function streams(input) {
    return { memory: null, stdin: new TextEncoder().encode(input), taken: 0,
             written: { 1: [], 2: [] } };
}
function view(io) {
    return new DataView(io.memory.buffer);
}
function memoryBytes(io, pointer, length) {
    return new Uint8Array(io.memory.buffer, pointer, length);
}
// The buffers of an iovec array: {pointer, length} each.
function buffers(io, iovs, count) {
    const list = [];
    for (let i = 0; i < count; i++) {
        list.push({
            pointer: view(io).getUint32(iovs + 8 * i, true),
            length: view(io).getUint32(iovs + 8 * i + 4, true),
        });
    }
    return list;
}
// What the program wrote to fd, as text.
export function text(io, fd) {
    const decoder = new TextDecoder();
    return io.written[fd].map((piece) => decoder.decode(piece)).join('');
}

// Standard input, read into the buffers given.
function fdRead(io, fd, iovs, count, read) {
    if (fd !== 0) {
        return badf;
    }
    let total = 0;
    for (const b of buffers(io, iovs, count)) {
        const piece = io.stdin.subarray(io.taken, io.taken + b.length);
        memoryBytes(io, b.pointer, piece.length).set(piece);
        io.taken += piece.length;
        total += piece.length;
    }
    view(io).setUint32(read, total, true);
    return ok;
}
// Standard output and error, each kept from the buffers given.
function fdWrite(io, fd, iovs, count, wrote) {
    if (fd !== 1 && fd !== 2) {
        return badf;
    }
    let total = 0;
    for (const b of buffers(io, iovs, count)) {
        io.written[fd].push(memoryBytes(io, b.pointer, b.length).slice());
        total += b.length;
    }
    view(io).setUint32(wrote, total, true);
    return ok;
}
// A pipe: of unknown type, neither a character device (which the C
// library would take for a terminal) nor seekable, with the rights to
// read and write.
function fdStat(io, fd, stat) {
    if (fd > 2) {
        return badf;
    }
    memoryBytes(io, stat, 24).fill(0);
    const rights = fd === 0 ? 2n : 64n; // fd_read, fd_write
    view(io).setBigUint64(stat + 8, rights, true);
    return ok;
}

// The ten functions of WASI preview 1 that the program imports, for the
// streams io: one argument, its name, and no environment.
export function wasiFor(io) {
    const name = new TextEncoder().encode('simpson\0');
    return {
        args_sizes_get(count, size) {
            view(io).setUint32(count, 1, true);
            view(io).setUint32(size, name.length, true);
            return ok;
        },
        args_get(argv, buffer) {
            view(io).setUint32(argv, buffer, true);
            memoryBytes(io, buffer, name.length).set(name);
            return ok;
        },
        environ_sizes_get(count, size) {
            view(io).setUint32(count, 0, true);
            view(io).setUint32(size, 0, true);
            return ok;
        },
        environ_get: () => ok,
        fd_fdstat_get: (fd, stat) => fdStat(io, fd, stat),
        fd_seek: (fd) => fd > 2 ? badf : spipe,
        fd_close: (fd) => fd > 2 ? badf : ok,
        fd_read: (fd, iovs, count, read) => fdRead(io, fd, iovs, count, read),
        fd_write: (fd, iovs, count, wrote) => fdWrite(io, fd, iovs, count, wrote),
        proc_exit(status) {
            throw new Exit(status);
        },
    };
}
