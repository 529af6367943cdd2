#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// What the order schedule board lists: the period, the window's own department and the choices.
struct GrafikaAtlase {
    QDate No, Lidz;
    int IsNodala = 0; // the window's own department, always shown beside the chosen ones
    // 0 every assortment department; 1 the marked ones (none marked: every one); 2 the one in Nodalas
    int NodaluIzvele = 0;
    std::vector<int> Nodalas;
    QStringList PiegadVeidi; // empty: every delivery kind
    int Klients = 0;         // above 1: only that client's rows
    bool Virsel = false;     // only clients with goods in IsNodala's assortment
    int Statuss = 0;         // 0 every row; n + 1 rows whose first department has status n
    QDateTime Tagad;         // now, for lateness
};

struct GrafikaNodala {
    int ISN = 0;
    QString GNOS;
};

struct GrafikaSarakstaRinda {
    int ISN = 0, ISKLIENT = 0, TERMINS_FLAG = 0, DIENA_DATUMS = 0;
    QString KLIENTS, PASUT_LAIKS, NODALAS, PIEGAD_VEIDS, PASUT_VEIDS, TELEFONS, KOMENTARS;
    QDate NextPasutDatums;
    // per department shown, in the list's department order
    std::vector<int> STATUS_FLAG;
    std::vector<QDateTime> REAL_LAIKS;
};

struct GrafikaSaraksts {
    std::vector<GrafikaNodala> Nodalas;
    std::vector<GrafikaSarakstaRinda> Rindas;
    // Position of a department among those shown; -1 when it is not shown.
    int Kolonna(int nodala) const;
};

// The schedule rows due in the period (each at its first due date on or after the period's start),
// with each shown department's status: 1 made, 2 late, 3 sent, 4 a combined order at a head
// department, 5 not to be sent, 0 none yet.
GrafikaSaraksts VeidotGrafikaSarakstu(db::Connection& c, const GrafikaAtlase& a);

QString GrafikaStatussTeksts(int statuss);

// An order time as a time of day; one that cannot be read counts as the day's end.
QTime GrafikaLaiks(const QString& laiks);

// Why the automatic preparation of a row refuses, checked in the order the user meets them: a locked
// date, the department's status (late, combined, made or sent), the department not shown, an order
// of the row already there. Empty when the row may be prepared.
QString GrafikaSagatavotAtteikums(db::Connection& c, const GrafikaSaraksts& s, const GrafikaSarakstaRinda& r,
                                  int isNodala);

// The list as the schedule's CSV: titles and cells each followed by ";", cells after "'", a cell's text
// cut at its first line break, lines ended by CR LF, in code page 1257.
QByteArray GrafikaCsv(const QStringList& virsraksti, const std::vector<QStringList>& rindas);
