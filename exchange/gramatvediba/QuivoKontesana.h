#pragma once
#include "exchange/gramatvediba/SorveltSoli.h"

#include <QString>
#include <vector>

namespace db {
class Condition;
class Connection;
} // namespace db

// The reverse-VAT postings: the posting kinds of O_QUIVOKONTI (a fixed Latvian name, a department or 1
// for all, a payment kind or none, and a pair of accounts for the net amount, the VAT and the reverse
// VAT), which of them apply to a group of a waybill's lines and what each computes from it.

// One posting kind as the export reads it.
struct RevKonts {
    QString gnos;
    int nodala = 1;    // 1: every department
    int apmVeids = -1; // -1: every payment kind
    QString d, k, dPvn, kPvn, dRev, kRev;
    KontuRinda teksti; // TIPS, PAMATS, OPERACIJA for the row writer
};

// One group of a waybill's lines that agree on VAT rate, reverse kind, deposit flag and line accounts.
struct RevGrupa {
    int nodoklis = 0;
    int reverss = 0; // 0 none, 1 to 9 the kinds R1 to R9
    QString es;      // the waybill's EU flag
    bool depozits = false;
    int noKa = 0; // returns: 1 supplied goods, 2 issued goods
    int nodala = 0;
    int apmVeids = -1;
    double bezPvn = 0, pvn = 0, pvnKlasif = 0, iep = 0;
    double transp = 0, transp18 = 0, tara = 0, tara18 = 0; // the receiving waybill's header
    QString debets, kredits;                               // the lines' own accounts
};

// The amounts of a waybill that one posting takes: its other costs and the rounding differences.
struct RevGaida {
    double citasNeto = 0, citasPvn = 0, apalNeto = 0, apalPvn = 0;
};
// The pending amounts of a waybill from all its groups: the other costs enter the differences once,
// with the first group; only groups that are not reverse-charged count for the VAT difference.
RevGaida RevGaidosas(const std::vector<RevGrupa>& grupas, double kopBezPvn, double kopPvn, double citasNeto,
                     double citasPvn);

// A posting kind applies to a group of its department (or of every one) and payment kind (or any).
bool RevAttiecas(const RevKonts& r, const RevGrupa& g);

struct RevSumma {
    double summa = 0;
    QString d, k;
};
// The non-zero amounts a posting kind gives for a group, net, VAT and reverse VAT in that order, each
// only where its pair is complete; the group's own line accounts stand for the net and VAT pairs. A
// rule that carries the pending amounts clears them also when it gives nothing. The header's transport
// and packaging post with the waybill's first group only. An unknown name gives nothing.
std::vector<RevSumma> RevSummas(const RevKonts& r, const RevGrupa& g, RevGaida& gaida, bool pirmaGrupa);

// The posting kinds of a document kind (1 receiving, 3 issued, 4 returned) narrowed by the chosen
// departments, read once: the departments' own kinds first, then those for all departments, by key.
std::vector<RevKonts> LasitRevKontus(db::Connection& c, int veids, const db::Condition& nodalas);
