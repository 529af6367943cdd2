#pragma once
#include "documents/izrakstisana/druka/IekrausanasLapa.h"

#include <QHash>

// The English packing list summed by customs code: a row per code with the quantity and the litres,
// named after the first goods item (by key) that carries the code.
class TPrPackListMuitaskods : public TIekrausanasLapa {
public:
    explicit TPrPackListMuitaskods(db::Connection& db);

protected:
    void QuickRep1BeforePrint() override;
    QString RindasSql() const override;
    QString RindasKartiba() const override { return QStringLiteral(" ORDER BY N_KLPREC.MUITASKODS"); }

private:
    QHash<QString, QString> m_nosaukumi; // the run's codes and their names
};

// The name of the first goods item (by key) with the customs code; empty when none has it.
QString MuitasKodaPrece(db::Connection& c, const QString& muitasKods);
// The same for every customs code of a waybill's lines, in one query.
QHash<QString, QString> MuitasKoduPreces(db::Connection& c, int pavadzime);
