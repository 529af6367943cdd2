#pragma once
#include "platform/core/OuterValues.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>
#include <vector>

namespace office {
struct SheetTable;
}

// ---- reading workbook cells, with errors that name the file, sheet and row

[[noreturn]] void gramatasKluda(const QString& cels, const QString& lapa, int rinda, const QString& kas);
QString gramatasTeksts(const QVariant& v);
// Empty cells are 0; text must read as a number.
double gramatasSkaitlis(const QVariant& v, const QString& cels, const QString& lapa, int rinda);
QDate gramatasDatums(const QVariant& v, const QString& cels, const QString& lapa, int rinda);

// A whole number (a key, a flag, a number of a price) up to a billion in a workbook cell from outside
// (core::outerCellNumber with the workbook's own point), refused by file, row and field when it is none.
std::optional<qint64> sunasVesels(const QVariant& v, const core::OuterPlace& kur, const QString& lauks);

// ---- PAVADZIMES.XLSX: waybills or transfers of another installation (tables HEAD1/DETAIL1 or
// HEAD/DETAIL), read by the registers that import them

struct PavXlsxRinda {
    int rinda = 0;
    QString artikuls, artikuls2, artikuls7, nosaukums, mervieniba, sertifikats, valuta;
    std::optional<double> nodoklis; // column missing: the default rate
    double iepCena = 0, pardCena = 0, daudzums = 0;
    std::optional<double> atlaide; // column missing: the header's markup
};
struct PavXlsxGalva {
    int rinda = 0;
    qint64 isn = 0;
    QDate datums, apmLidz;
    QString numurs, klients, regNr, pvnKods;
    double citasIzm = 0, citas18 = 0, piecenojums = 0;
    std::optional<QString> pvnReverss;
    std::vector<PavXlsxRinda> rindas;
};
// A sheet or column that cannot be read, or a cell that holds no number or date where one belongs,
// throws core::Error naming the file, sheet and row.
// A transfer's workbook needs in HEAD only ISN, DATUMS and NR_PAVADZ, in DETAIL also NODOKLIS and
// no purchase price.
enum class PavXlsxVeids { Pavadzimes, Parvietosanas };
std::vector<PavXlsxGalva> LasitPavadzimesXlsx(const QString& cels,
                                              PavXlsxVeids veids = PavXlsxVeids::Pavadzimes);
// The same from the tables already read (no database).
std::vector<PavXlsxGalva> PavadzimesNoTabulam(const QVector<office::SheetTable>& lapas, const QString& cels,
                                              PavXlsxVeids veids = PavXlsxVeids::Pavadzimes);
