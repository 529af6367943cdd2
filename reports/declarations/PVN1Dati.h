#pragma once
#include "platform/db/Condition.h"
#include "reports/declarations/EdsPvn.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Transaction;
} // namespace db

// Part I of the VAT return appendix PVN 1: the input VAT of the period's receiving waybills whose suppliers
// pay VAT, with the selection on the bare columns ISNODALA, ISKLIENT and ISKLGRUPA and the approval choice.
struct PVN1Pieprasijums {
    QDate no, lidz;
    int apstiprinasana = 0;
    db::Condition nodalas, klienti, klientuGrupas;
};

// A row of the appendix: a waybill of 150 EUR net or more on its own (kind 1), a supplier's smaller
// waybills summed when they reach 150 (kind 2), and last the one line of every other small waybill
// (kind 3, without amounts when there is none). The smaller waybills are summed per supplier key, so
// namesakes are never counted twice.
struct PVN1Rinda {
    int veids = 1;
    // a row of part III (sales): its document kind names the sums ("V", "T"), and it carries its VAT
    // return line
    bool izrakstitas = false;
    QString klients, numurs, pvnKods, serija, deklaracijasRinda;
    QDate datums; // none for a supplier's sum
    std::optional<double> bezPvn, pvn;
    int darijumaVeids = 0, dokumentaVeids = 0;

    QString DarijumaVeids() const;  // "A", "I", "N", "K", "T", "Z", "V" or empty
    QString DokumentaVeids() const; // the kind + 1; for a sum empty (part I) or "V" / "T" (part III)
    QString Numurs() const;         // series-number
};

// The label of the small waybills' line.
inline constexpr char ZemRobezas[] = "Darījumi zem 150 EUR";

// One document as the parts read it, before the small ones are summed.
struct PVNDokuments {
    qint64 klients = 0;
    QString nosaukums, pvnKods, numurs, serija, deklaracijasRinda;
    QDate datums;
    double bezPvn = 0, pvn = 0;
    int darijumaVeids = 0, dokumentaVeids = 0;
};
// The rows of part I (`izrakstitas` false) or part III from the documents in print order: the large
// ones, then the suppliers' or clients' sums from 150, then the line of the rest dated `no`.
std::vector<PVN1Rinda> PVNSagrupet(const std::vector<PVNDokuments>& dokumenti, const QDate& no,
                                   bool izrakstitas);

std::vector<PVN1Rinda> PVN1Rindas(db::Connection& c, db::Transaction& lasisana, const PVN1Pieprasijums& p);

// The firm's settings the appendices' heads name.
EdsFirma LasitEdsFirmu(db::Connection& c, db::Transaction& lasisana);

// Part III: the period's sales waybills, with no test of the client's flags or of the VAT.
std::vector<PVN1Rinda> PVN3Rindas(db::Connection& c, db::Transaction& lasisana, const PVN1Pieprasijums& p);

// Writes "EDS_PVN_3_1000.XML" of the rows whole to `cels`; core::Error when it cannot.
void RakstitPVN3Xml(const QString& cels, const EdsFirma& f, const QDate& no,
                    const std::vector<PVN1Rinda>& rindas);

// Writes "EDS_PVN_1_1000.XML" of the rows whole to `cels`; core::Error when it cannot.
void RakstitPVN1Xml(const QString& cels, const EdsFirma& f, const QDate& no,
                    const std::vector<PVN1Rinda>& rindas);
