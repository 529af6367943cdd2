#pragma once
#include <QString>
#include <compare>
#include <functional>
#include <map>
#include <vector>

// The stock a saver caps its lines at: read before its writer moves anything, less what its lines
// take. The writers move a document's stock rows only as the save's last step, so the current stock
// read while a document is being written never shows the document's own lines; the saver counts
// them here instead. A key is a goods item and, where the saver tells them apart, its department or
// certificate. A key is read at its first question (`ir`, `panemt`): the current stock read then is
// still the stock from before the document. All of a document's keys are read at once before its first
// line (`nolasit`) for a reader that locks the stock rows it reads, in the goods' order, so two saves
// lock the same rows in the same order and never hold each other's rows crosswise, and for a reader of
// the stock from the documents, which hold the lines written.
//
//     PieejamieAtlikumi pieejamie = TekosieAtlikumi(c, nodala);
//     const double ir = pieejamie.ir({prece});
//     ... a line of min(ir, wanted) is written ...
//     pieejamie.panemt({prece}, written);
namespace db {
class Connection;
}

// What a saver counts as a service's stock: without end.
inline constexpr double PakalpojumaAtlikums = 9999999999.99;

class PieejamieAtlikumi {
public:
    struct Atslega {
        int prece = 0, nodala = 0, sertifikats = 0;
        auto operator<=>(const Atslega&) const = default;
    };
    using Lasitajs = std::function<double(const Atslega&)>;

    // Without a reader every key's stock is given (`zinams`) before it is asked for.
    PieejamieAtlikumi() = default;
    explicit PieejamieAtlikumi(Lasitajs lasit) : m_lasit(std::move(lasit)) {}

    // Reads every key not read yet, in the keys' order (goods first).
    void nolasit(std::vector<Atslega> atslegas);
    // The key's stock as read elsewhere (with the lines); a key read or given before keeps its own.
    void zinams(const Atslega& k, double atlikums);
    bool nolasits(const Atslega& k) const { return m_atlikumi.contains(k); }
    // The stock as read, before anything was taken.
    double nolasitais(const Atslega& k) { return ieraksts(k).nolasits; }
    // What is left: the stock as read less what the lines took.
    double ir(const Atslega& k);
    // Takes what a written line uses; answers what is left.
    double panemt(const Atslega& k, double daudzums);

private:
    struct Ieraksts {
        double nolasits = 0, panemts = 0;
    };
    Ieraksts& ieraksts(const Atslega& k);
    Lasitajs m_lasit;
    std::map<Atslega, Ieraksts> m_atlikumi;
};

// One department's current stock of the approval given, each goods item read at its first question:
// for the savers that neither lock the rows they read nor read the stock from the documents.
PieejamieAtlikumi TekosieAtlikumi(db::Connection& c, int nodala,
                                  const QString& apstiprinajums = QStringLiteral("K"));
