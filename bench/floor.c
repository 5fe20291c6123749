/* The same job as simpson, written in C with stdio, to be linked statically:
 * the floor that the benchmark compares the program's whole run against.
 * It reads its three answers without testing them, and keeps no table:
 * each node is the one before plus the step, rounded to float, as the
 * program's, and each step's area is rounded where the program rounds it.
 * The test FloorDoesTheSameJob holds its result to the program's. */
#include <math.h>
#include <stdio.h>

static float f(float x)
{
    const double xd = (double)x;
    return (float)(exp(-(xd * xd)) + 0.5 + sin(xd));
}

int main(void)
{
    float pp = 0.0F;
    float kp = 0.0F;
    int lkrokow = 0;
    if (scanf("%f %f %d", &pp, &kp, &lkrokow) != 3) {
        return 1;
    }
    const float krok = (float)(((double)kp - (double)pp) / (double)lkrokow);
    float a = pp;
    float pole = 0.0F;
    for (int i = 1; i <= lkrokow; i++) {
        const float b = (float)((double)a + (double)krok);
        const float m = (float)(((double)a + (double)b) / 2.0);
        const float fa = f(a);
        const float fm = f(m);
        const float s = (float)((double)fa + 4.0 * (double)fm);
        const float fb = f(b);
        pole = (float)((double)pole + (double)(float)(((double)s + (double)fb) /
                                                      6.0 * (double)krok));
        a = b;
    }
    printf("Simpson tako rzecze: %g", (double)pole);
    return 0;
}
