#pragma once

namespace Tovak {

// The record of one customer's request. The job, the stations and the train that serve it share it and fill it in, so
// it is passed as a std::shared_ptr.
struct IServiceDocument {
    virtual ~IServiceDocument() = default;
};

} // namespace Tovak
