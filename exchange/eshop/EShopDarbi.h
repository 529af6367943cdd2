#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

// The four jobs of the e-shop exchange.
enum class EShopDarbs { Atlikumi, Saraksti, Vesture, Pasutijumi };

// What the parameter check reads of the window.
struct EShopParametri {
    QString ftpVieta, ftpLietotajs, ftpParole;
    QString atlikumuNodalas; // "3,7,"
    int nodalaIn = 0;
};

// The frame all four jobs share: the parameter check, the one-job guard, the stamp under
// Software\...\WWWExp and the texts of the process list. The worker runs between them.
class EShopDarbuRamis {
public:
    std::function<void(const QString&)> procesaZinojums, statuss;
    std::function<void(const QString& teksts)> pazinojums;                 // a message box
    std::function<void(const QString& tags, const QString& teksts)> kluda; // the error row and box
    std::function<QDateTime()> pulkstenis;

    // 1 when the settings allow a job, else the negative code after its message.
    int ParbaudaParametrus(const EShopParametri& p) const;
    // True when the job ran to its end. The busy flag is cleared on every way out; an error that
    // escapes the worker is reported, stamps nothing and gives false; a job the user stopped
    // (core::Cancelled) says so in the process list, stamps nothing and gives false.
    bool Palaist(EShopDarbs d, const EShopParametri& p, const std::function<void()>& darbinieks);
    bool notiek() const { return m_notiek; }
    // Called by a worker whose peer did not take all it was given: the job then ends with false, its
    // stamp where it was, this text as its last process line, its status and its one message box,
    // in place of the success texts.
    void Neizdevas(const QString& zina) { m_neizdevas = zina; }

private:
    bool m_notiek = false;
    QString m_neizdevas;
};
