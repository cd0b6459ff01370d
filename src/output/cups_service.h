#pragma once
// The CUPS print server: its queues, the paper of a queue, and the delivery
// of a finished PDF to a queue by its name. Every request has a short
// timeout, so a server that does not answer gives a clear failure within
// seconds instead of a frozen program. Behind a seam: tests pass a service of
// their own to what talks to CUPS (PrintRun, MakeQtPrinter), which hands it
// on to every request made.
#include <string>
#include <vector>

namespace velmora {

struct CupsQueues {
  std::vector<std::string> Names;
  std::string DefaultName;  // empty when the system has no default
  // The default the user set (LPDEST, PRINTER, lpoptions) when that queue
  // no longer exists; empty otherwise.
  std::string MissingDefault;
};

struct CupsJob {
  std::string Queue;
  std::string File;   // a complete PDF
  std::string Title;  // the job's name on the queue
  int Copies = 1;
  std::string Media;  // a paper key such as "A4", or empty for the queue's own
  std::string Pages;  // the pages to print ("1-3,6", as CUPS's page-ranges), or empty for all
  bool Landscape = false;
  bool TwoSided = false;
};

// A queue's paper: the sheet and its printable margins, in points.
struct CupsMedia {
  std::string Key;
  double Width = 0, Length = 0;
  double Left = 0, Right = 0, Top = 0, Bottom = 0;
  // False when the queue does not list the paper asked for: this is then
  // its default paper, which the job has to be fitted to.
  bool Listed = true;
};

class CupsService {
 public:
  virtual ~CupsService() = default;
  // The queues and the user's default. No server running (nothing listens
  // on its socket) means no queues; a server that is there but does not
  // answer fails with a message that says so.
  virtual CupsQueues List();
  // Hands the file to the queue and returns the job's id. Fails, naming the
  // queue and giving CUPS's own reason, when the queue does not exist or
  // does not take the job; nothing goes to any other queue.
  virtual int Submit(const CupsJob& job);
  // The queue's paper of that key, a short name ("A4") or a PWG one
  // ("iso_a4_210x297mm"); its default paper for an empty key, and for a key
  // its paper list (PPD or IPP) lacks, marked not Listed. A queue with no
  // paper list at all gives an empty media (Key ""). Every call fails, with
  // no print server running, as "No print server is running".
  virtual CupsMedia Media(const std::string& queue, const std::string& key);
};

// The system's print server through libcups: the default where a front end
// starts (PrintRun, MakeQtPrinter); what those call takes the service with no
// default and passes it on.
CupsService& SystemCups();

}  // namespace velmora
