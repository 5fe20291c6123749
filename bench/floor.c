/* The same job as simpson, written in C with stdio, to be linked statically:
 * the floor that the benchmark compares the program's whole run against.
 * It reads its three answers without testing them. */
#include <math.h>
#include <stdio.h>

#define N 500

static float f(float x)
{
    const double xd = (double)x;
    return (float)(exp(-(xd * xd)) + 0.5 + sin(xd));
}

static float simpson(const float* tab, float kroczek, int length)
{
    float pole = 0.0F;
    for (int i = 1; i <= length; i++) {
        const float a = tab[i - 1];
        const float b = tab[i];
        const float m = (float)(((double)a + (double)b) / 2.0);
        const float fa = f(a);
        const float fm = f(m);
        const float s = (float)((double)fa + 4.0 * (double)fm);
        const float fb = f(b);
        pole = (float)((double)pole +
                       (double)(float)(((double)s + (double)fb) / 6.0 *
                                       (double)kroczek));
    }
    return pole;
}

int main(void)
{
    float pp = 0.0F;
    float kp = 0.0F;
    int lkrokow = 0;
    float x[N];
    if (scanf("%f %f %d", &pp, &kp, &lkrokow) != 3 || lkrokow > N - 1) {
        return 1;
    }
    const float krok =
        (float)(((double)kp - (double)pp) / (double)lkrokow);
    float wartosc = pp;
    for (int i = 0; i <= lkrokow; i++) {
        x[i] = wartosc;
        wartosc = (float)((double)wartosc + (double)krok);
    }
    printf("Simpson tako rzecze: %g", (double)simpson(x, krok, lkrokow));
    return 0;
}
