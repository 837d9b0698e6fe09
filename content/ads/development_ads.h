#pragma once
// Wires the development ad simulator into the ad facade: without a device bridge, the first ad
// request makes the simulator, which then answers every ad call with its dummy pictures.
namespace content {

void InstallDevelopmentAds();

}  // namespace content
