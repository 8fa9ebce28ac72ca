/* Preloaded into SDL2's testsprite2 by compare-testsprite2.sh: times the frames of an SDL program by the
 * same rule as bunnymark_compare. After PRESENT_TIMER_WARMUP presents it times PRESENT_TIMER_FRAMES
 * more, from the end of one present to the end of the next (glFinish after each present when
 * PRESENT_TIMER_FINISH is 1, a single glFinish after the last one otherwise, which the time includes),
 * prints "<milliseconds per frame> ms/frame renderer=<SDL renderer> gl=<GL renderer>" and ends the program. */
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static long setting(const char* name, long fallback) {
    const char* value = getenv(name);
    return value && *value ? atol(value) : fallback;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real_present)(SDL_Renderer*);
    static void (*gl_finish)(void);
    static const unsigned char* (*gl_get_string)(unsigned int);
    static long presents;
    static double start;
    if (!real_present) {
        real_present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
        gl_finish = (void (*)(void))SDL_GL_GetProcAddress("glFinish");
        gl_get_string = (const unsigned char* (*)(unsigned int))SDL_GL_GetProcAddress("glGetString");
        if (!real_present || !gl_finish || !gl_get_string) {
            fprintf(stderr, "present-timer: SDL_RenderPresent, glFinish or glGetString not found\n");
            _exit(2);
        }
    }
    const long warmup = setting("PRESENT_TIMER_WARMUP", 60);
    const long frames = setting("PRESENT_TIMER_FRAMES", 300);
    const int finish_each = setting("PRESENT_TIMER_FINISH", 0) == 1;

    real_present(renderer);
    if (finish_each) gl_finish();
    ++presents;
    if (presents == warmup) {
        gl_finish();
        start = now_ms();
    } else if (presents == warmup + frames) {
        gl_finish();
        const double elapsed = now_ms() - start;
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        const unsigned int GL_RENDERER_NAME = 0x1F01;
        printf("%.3f ms/frame renderer=%s gl=%s\n", elapsed / frames, info.name,
               (const char*)gl_get_string(GL_RENDERER_NAME));
        fflush(stdout);
        _exit(0);
    }
}
