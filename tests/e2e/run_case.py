"""Runs the end-to-end cases for CTest.

    run_case.py --list      prints the id of every case in the *_test.py files beside this one
    run_case.py ID          runs that one case (ID as listed, e.g. quit_test.QuitTest.test_file_exit)
"""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


def case_ids(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from case_ids(item)
        else:
            yield item.id()


def main(argv):
    sys.path.insert(0, HERE)
    loader = unittest.TestLoader()
    if argv[1:] == ["--list"]:
        for case in case_ids(loader.discover(HERE, pattern="*_test.py", top_level_dir=HERE)):
            print(case)
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    result = unittest.TextTestRunner(verbosity=2).run(loader.loadTestsFromName(argv[1]))
    return 0 if result.wasSuccessful() and result.testsRun == 1 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
