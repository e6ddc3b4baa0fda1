// Each legacy line has the fields of the new generator's layout of the same
// record, less the ones the legacy line is known to leave out.
#include "records.h"
#include "writers/grupos.h"

#include <gtest/gtest.h>

using namespace legacy;

// Each row of the table pairs a group function and a record code with the layout function for that
// record. The loop asks the group for its writers, looks up the one with that code and compares
// the size of its campos with the size of the layout's exported list, less the row's allowance.
// Just the counts are compared, so two fields in swapped order would still pass.
TEST(LegacyFieldCount, EqualsTheLayoutLessTheOmissions)
{
    struct Case {
        QList<Escritor> (*grupo)();
        const char *codigo;
        const engine::RecordLayout &(*layout)();
        int omitidos; ///< fields of the layout the legacy line leaves out
    };
    // The code has to be one that the row's own group holds, since the lookup searches no other
    // group. A record without a row here is not counted by this test.
    const QList<Case> casos = {
        {escritoresBAS2, "101", engine::records::BASGE101, 0},
        {escritoresBAS1, "103", engine::records::BASOR103, 0},
        {escritoresBAS1, "104", engine::records::BASUO104, 0},
        {escritoresBAS2, "106", engine::records::BASCB106, 1}, // the account number
        {escritoresBAS2, "107", engine::records::BASXC107, 0},
        {escritoresBAS2, "108", engine::records::BASUG108, 0},
        {escritoresBAS2, "109", engine::records::BASOD109, 0},
        {escritoresORC, "201", engine::records::ORCRE201, 0},
        {escritoresBAL, "301", engine::records::BALBR301, 0},
        {escritoresBAL, "302", engine::records::BALBD302, 0},
        {escritoresBAL, "303", engine::records::BALRX303, 0},
        {escritoresBAL, "304", engine::records::BALDX304, 0},
        {escritoresBAL, "305", engine::records::BALBC305, 0},
        {escritoresBAL, "306", engine::records::BALBB306, 1}, // the account number
        {escritoresBAL, "307", engine::records::BALBE307, 0},
        {escritoresBAL, "308", engine::records::BALBA308, 0},
        {escritoresDCR, "401", engine::records::DCRTR401, 1}, // the account number
        {escritoresDCR, "402", engine::records::DCRAT402, 0},
        {escritoresDCR, "403", engine::records::DCRTX403, 1}, // the account number
        {escritoresDCR, "404", engine::records::DCRAX404, 0},
        {escritoresLCO, "501", engine::records::LCOLI501, 0},
        {escritoresLCO, "502", engine::records::LCOPE502, 0},
        {escritoresLCO, "503", engine::records::LCOCL503, 0},
        {escritoresLCO, "504", engine::records::LCOMC504, 0},
        {escritoresLCO, "505", engine::records::LCOLT505, 0},
        {escritoresLCO, "506", engine::records::LCOTL506, 0},
        {escritoresLCO, "507", engine::records::LCODL507, 0},
        {escritoresLCO, "511", engine::records::LCOCO511, 0},
        {escritoresLCO, "513", engine::records::LCOCT513, 0},
        {escritoresOUT, "805", engine::records::OUTDA805, 0},
        {escritoresOUT, "807", engine::records::OUTTF807, 2}, // the exercise and the account number
        {escritoresDCD, "614", engine::records::DCDXD614, 0},
        {escritoresDCD, "615", engine::records::DCDXE615, 1}, // the account number
        {escritoresCPF, "951", engine::records::CPFAP951, 0},
        {escritoresCPF, "952", engine::records::CPFDS952, 0},
        {escritoresCPF, "953", engine::records::CPFRA953, 0},
        {escritoresCPF, "954", engine::records::CPFIR954, 1}, // the exercise
        {escritoresCPF, "955", engine::records::CPFER955, 1}, // the exercise
        {escritoresCPF, "956", engine::records::CPFCR956, 0},
        {escritoresCPF, "957", engine::records::CPFSR957, 0},
        {escritoresCPF, "958", engine::records::CPFFP958, 0},
        {escritoresCPF, "959", engine::records::CPFAF959, 0},
        {escritoresCTR, "999", engine::records::CTRRC999, 0},
    };
    for (const Case &c : casos) {
        // The list is kept in a variable because two calls of grupo() would return two lists, and
        // begin() of one with end() of the other is not a valid range.
        const QList<Escritor> lista = c.grupo();
        const auto it = std::find_if(lista.begin(), lista.end(), [&](const Escritor &e) { return e.codigo == c.codigo; });
        // The next line dereferences the iterator, so a code that is not found ends the whole test
        // here and later rows go unchecked. A wrong count is only recorded and the loop goes on.
        ASSERT_NE(it, lista.end()) << c.codigo;
        // For 807 the allowance is 2, so the writer must have exactly two fields fewer than the
        // layout exports. A field added on one side alone breaks the equality.
        EXPECT_EQ(it->campos.size(), c.layout().linha.exported().size() - c.omitidos) << c.codigo;
    }
}
