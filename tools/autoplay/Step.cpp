/*
 * Collects the steps in one list, built on first use because static StepTables in different files
 * register in no fixed order.
 */
#include "tools/autoplay/Step.h"

namespace Autoplay {

namespace {

std::vector<Step>& Steps() {
    static std::vector<Step> steps;
    return steps;
}

} // namespace

StepTable::StepTable(std::initializer_list<Step> steps) {
    Steps().insert(Steps().end(), steps);
}

const std::vector<Step>& StepTable::All() {
    return Steps();
}

} // namespace Autoplay
