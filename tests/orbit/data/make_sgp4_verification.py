#!/usr/bin/python3
# Writes sgp4_verification.txt: the element sets of the 2006 SGP4 verification
# run ("tcppver", SGP4-VER.TLE as shipped with Debian's python3-sgp4) and,
# for each, the TEME position and velocity at the run's times, computed by
# python3-sgp4 (WGS-72, improved mode), or the error code where it stops.
#
#   /usr/bin/python3 tests/orbit/data/make_sgp4_verification.py \
#       > tests/orbit/data/sgp4_verification.txt
import sys
from sgp4.api import Satrec, WGS72

SOURCE = '/usr/lib/python3/dist-packages/sgp4/SGP4-VER.TLE'


def times(start, stop, step):
    t = start
    while t <= stop + 1e-9:
        yield t
        t += step
    if abs(t - step - stop) > 1e-9:
        yield stop


def main():
    out = sys.stdout
    out.write('# SGP4 verification cases: element sets of the 2006 verification run\n')
    out.write('# (SGP4-VER.TLE) with reference states from python3-sgp4 2.15\n')
    out.write('# (Satrec.twoline2rv, WGS-72, improved mode, sgp4_tsince).\n')
    out.write('# Regenerate: /usr/bin/python3 tests/orbit/data/make_sgp4_verification.py\n')
    out.write('# case <line 1> / <line 2>, then rows: minutes x y z (km) vx vy vz (km/s)\n')
    out.write('# or "error minutes code" where propagation stops; "end" closes a case.\n')
    lines = [l.rstrip('\n') for l in open(SOURCE) if not l.startswith('#')]
    for line1, line2 in zip(lines[0::2], lines[1::2]):
        tail = line2[69:].split()
        start, stop, step = (float(v) for v in tail)
        line1, line2 = line1[:69], line2[:69]
        sat = Satrec.twoline2rv(line1, line2, WGS72)
        out.write('case\n%s\n%s\n' % (line1, line2))
        for t in times(start, stop, step):
            e, r, v = sat.sgp4_tsince(t)
            if e != 0:
                out.write('error %.8f %d\n' % (t, e))
                break
            out.write('%.8f %.9f %.9f %.9f %.12f %.12f %.12f\n' % ((t,) + r + v))
        out.write('end\n')


main()
