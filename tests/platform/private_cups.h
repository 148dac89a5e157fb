#pragma once
// A print scheduler (cupsd) of the test's own: started in a temporary folder,
// listening only on a socket there, stopped and removed with it. While it
// runs, this thread's print-system calls, Qt's printer list among them, and
// the print-system tools the test runs go to it. Raw queues print to nothing
// and keep each job's document in the spool, to be looked at.
//
// Where the scheduler is not installed or will not start, failure() says why
// and the test skips.

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tarvelo::test {

class Private_Cups {
public:
    Private_Cups();
    ~Private_Cups();
    Private_Cups(const Private_Cups&) = delete;
    Private_Cups& operator=(const Private_Cups&) = delete;

    // Empty while the scheduler runs; else why it does not.
    const std::string& failure() const { return failure_; }

    // Runs a print-system tool with its arguments ("cupsreject Office") on
    // this scheduler, for at most ten seconds: true when it succeeded.
    bool run(const std::string& tool_and_arguments) const;
    // A raw queue that takes jobs and prints to nothing.
    bool add_queue(const std::string& name) const;
    // A queue of the printer that the PPD text describes (its papers and
    // the margins it cannot print in), printing to nothing.
    bool add_queue(const std::string& name, const std::string& ppd) const;
    // Removes every queue.
    void remove_queues() const;

    struct Job {
        int id = 0;
        int state = 0;         // an IPP job state: 3 pending … 9 completed
        std::string document;  // the spooled document as the program sent it
    };
    std::vector<Job> jobs(const std::string& queue) const;

private:
    Temp_Dir dir_;
    std::string socket_;
    pid_t pid_ = -1;
    std::string failure_;
    std::string old_server_;
    bool had_server_ = false;
};

}  // namespace tarvelo::test
