// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a started program, it notes every write of XDG_ACTIVATION_TOKEN into the
// process's environment (setenv, putenv) as a line in the file that
// QUIL_TEST_ENVIRONMENT_WRITES names, and that it was loaded at all; the writes then go on as
// they would.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char kWatched[] = "XDG_ACTIVATION_TOKEN";

static void note(const char* line) {
    const char* path = getenv("QUIL_TEST_ENVIRONMENT_WRITES");
    if (path == NULL) {
        return;
    }
    const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        (void)!write(fd, line, strlen(line));
        close(fd);
    }
}

static void noteWatched(const char* call, const char* entry, size_t nameLength) {
    if (nameLength == sizeof kWatched - 1 && strncmp(entry, kWatched, nameLength) == 0) {
        char line[256];
        snprintf(line, sizeof line, "%s %.200s\n", call, entry);
        note(line);
    }
}

__attribute__((constructor)) static void noteLoaded(void) {
    char line[64];
    snprintf(line, sizeof line, "loaded in %ld\n", (long)getpid());
    note(line);
}

// ISO C has no conversion from dlsym's object pointer to a function pointer; POSIX has the bytes.
#define REAL(function, name) memcpy(&(function), &(void*){dlsym(RTLD_NEXT, name)}, sizeof(function))

int setenv(const char* name, const char* value, int overwrite) {
    noteWatched("setenv", name, strlen(name));
    int (*real)(const char*, const char*, int);
    REAL(real, "setenv");
    return real(name, value, overwrite);
}

int putenv(char* entry) {
    const char* equals = strchr(entry, '=');
    noteWatched("putenv", entry, equals == NULL ? strlen(entry) : (size_t)(equals - entry));
    int (*real)(char*);
    REAL(real, "putenv");
    return real(entry);
}
