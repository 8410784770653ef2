// Generated from contracts/api-catalogue.json by site/frame/api/generate-client.mjs. Do not edit.
import type { QueryParams } from './http';
import { call, cacheKey, type Operation, type PathArg } from './call';

export const operations = {
  getAddonItems: { method: 'GET', path: '/addon-items', query: true, body: 'none', area: 'choice-groups' },
  getAddonItemsCatalog: { method: 'GET', path: '/addon-items/catalog', query: true, body: 'none', area: 'choice-groups' },
  postAiChatStream: { method: 'POST', path: '/ai/chat/stream', query: false, body: 'none', area: 'assistant', stream: true },
  getAiConversations: { method: 'GET', path: '/ai/conversations', query: false, body: 'none', area: 'assistant' },
  getAiConversationsByConversationId: { method: 'GET', path: '/ai/conversations/{conversationId}', query: false, body: 'none', area: 'assistant' },
  patchAiConversationsByConversationId: { method: 'PATCH', path: '/ai/conversations/{conversationId}', query: false, body: 'none', area: 'assistant' },
  deleteAiConversationsByConversationId: { method: 'DELETE', path: '/ai/conversations/{conversationId}', query: false, body: 'none', area: 'assistant' },
  getAssetsJobsByJobId: { method: 'GET', path: '/assets/jobs/{jobId}', query: false, body: 'none', area: 'transport' },
  postAuthLogin: { method: 'POST', path: '/auth/login', query: false, body: 'json', area: 'sign-in' },
  getAuthMe: { method: 'GET', path: '/auth/me', query: false, body: 'none', area: 'permissions' },
  getAuthzExplain: { method: 'GET', path: '/authz/explain', query: true, body: 'none', area: 'access' },
  getAuthzFlags: { method: 'GET', path: '/authz/flags', query: true, body: 'none', area: 'access' },
  postAuthzFlagsBulkReview: { method: 'POST', path: '/authz/flags/bulk-review', query: false, body: 'json', area: 'access' },
  postAuthzFlagsByFlagIdReview: { method: 'POST', path: '/authz/flags/{flagId}/review', query: false, body: 'none', area: 'access' },
  getAuthzMe: { method: 'GET', path: '/authz/me', query: true, body: 'none', area: 'permissions' },
  getAuthzPolicy: { method: 'GET', path: '/authz/policy', query: false, body: 'none', area: 'access' },
  putAuthzPolicy: { method: 'PUT', path: '/authz/policy', query: false, body: 'json', area: 'access' },
  getAuthzRoles: { method: 'GET', path: '/authz/roles', query: false, body: 'none', area: 'access' },
  postAuthzRoles: { method: 'POST', path: '/authz/roles', query: false, body: 'json', area: 'access' },
  patchAuthzRolesByRoleId: { method: 'PATCH', path: '/authz/roles/{roleId}', query: false, body: 'json', area: 'access' },
  deleteAuthzRolesByRoleId: { method: 'DELETE', path: '/authz/roles/{roleId}', query: false, body: 'none', area: 'access' },
  putAuthzRolesByRoleIdGrants: { method: 'PUT', path: '/authz/roles/{roleId}/grants', query: false, body: 'json', area: 'access' },
  getAuthzUsersByUserId: { method: 'GET', path: '/authz/users/{userId}', query: true, body: 'none', area: 'access' },
  putAuthzUsersByUserIdAssignments: { method: 'PUT', path: '/authz/users/{userId}/assignments', query: false, body: 'json', area: 'access' },
  putAuthzUsersByUserIdOverrides: { method: 'PUT', path: '/authz/users/{userId}/overrides', query: false, body: 'json', area: 'access' },
  getBookings: { method: 'GET', path: '/bookings', query: true, body: 'none', area: 'floor-bookings' },
  postBookings: { method: 'POST', path: '/bookings', query: false, body: 'json', area: 'floor-bookings' },
  getBookingsAvailability: { method: 'GET', path: '/bookings/availability', query: true, body: 'none', area: 'floor-bookings' },
  getBookingsSettings: { method: 'GET', path: '/bookings/settings', query: true, body: 'none', area: 'floor-bookings' },
  putBookingsSettings: { method: 'PUT', path: '/bookings/settings', query: false, body: 'json', area: 'floor-bookings' },
  patchBookingsByBookingId: { method: 'PATCH', path: '/bookings/{bookingId}', query: false, body: 'json', area: 'floor-bookings' },
  postBookingsByBookingIdCancel: { method: 'POST', path: '/bookings/{bookingId}/cancel', query: false, body: 'json', area: 'floor-bookings' },
  postBookingsByBookingIdComplete: { method: 'POST', path: '/bookings/{bookingId}/complete', query: false, body: 'none', area: 'floor-bookings' },
  postBookingsByBookingIdNoShow: { method: 'POST', path: '/bookings/{bookingId}/no-show', query: false, body: 'none', area: 'floor-bookings' },
  postBookingsByBookingIdSeat: { method: 'POST', path: '/bookings/{bookingId}/seat', query: false, body: 'json', area: 'floor-bookings' },
  getBranchAddonOverrides: { method: 'GET', path: '/branch-addon-overrides', query: true, body: 'none', area: 'pricing' },
  getBranchMenuOverrides: { method: 'GET', path: '/branch-menu-overrides', query: true, body: 'none', area: 'pricing' },
  getBranchPlan: { method: 'GET', path: '/branch-plan', query: true, body: 'none', area: 'branch-plan' },
  putBranchPlan: { method: 'PUT', path: '/branch-plan', query: false, body: 'json', area: 'branch-plan' },
  getBranchPlanVersions: { method: 'GET', path: '/branch-plan/versions', query: true, body: 'none', area: 'branch-plan' },
  getBranches: { method: 'GET', path: '/branches', query: true, body: 'none', area: 'orgs-branches' },
  postBranches: { method: 'POST', path: '/branches', query: false, body: 'json', area: 'orgs-branches' },
  getBranchesByBranchId: { method: 'GET', path: '/branches/{branchId}', query: false, body: 'none', area: 'orgs-branches' },
  patchBranchesByBranchId: { method: 'PATCH', path: '/branches/{branchId}', query: false, body: 'json', area: 'orgs-branches' },
  deleteBranchesByBranchId: { method: 'DELETE', path: '/branches/{branchId}', query: false, body: 'none', area: 'orgs-branches' },
  getBranchesByBranchIdBookingQr: { method: 'GET', path: '/branches/{branchId}/booking-qr', query: true, body: 'none', area: 'floor-bookings' },
  getBranchesByBranchIdLoyaltyQr: { method: 'GET', path: '/branches/{branchId}/loyalty-qr', query: true, body: 'none', area: 'customers-loyalty' },
  getBranchesByBranchIdQr: { method: 'GET', path: '/branches/{branchId}/qr', query: true, body: 'none', area: 'packaging-qr' },
  getBranchesByBranchIdTables: { method: 'GET', path: '/branches/{branchId}/tables', query: false, body: 'none', area: 'floor-bookings' },
  getBranchesByBranchIdTablesByTableIdQr: { method: 'GET', path: '/branches/{branchId}/tables/{tableId}/qr', query: true, body: 'none', area: 'packaging-qr' },
  getCategories: { method: 'GET', path: '/categories', query: true, body: 'none', area: 'menu' },
  postCategories: { method: 'POST', path: '/categories', query: false, body: 'json', area: 'menu' },
  putCategoriesOrder: { method: 'PUT', path: '/categories/order', query: false, body: 'json', area: 'menu' },
  patchCategoriesByCategoryId: { method: 'PATCH', path: '/categories/{categoryId}', query: false, body: 'json', area: 'menu' },
  deleteCategoriesByCategoryId: { method: 'DELETE', path: '/categories/{categoryId}', query: false, body: 'none', area: 'menu' },
  getCombos: { method: 'GET', path: '/combos', query: true, body: 'none', area: 'combos' },
  postCombos: { method: 'POST', path: '/combos', query: false, body: 'json', area: 'combos' },
  postCombosEconomics: { method: 'POST', path: '/combos/economics', query: false, body: 'json', area: 'combos' },
  getCombosByComboId: { method: 'GET', path: '/combos/{comboId}', query: true, body: 'none', area: 'combos' },
  putCombosByComboId: { method: 'PUT', path: '/combos/{comboId}', query: false, body: 'json', area: 'combos' },
  getCostingAddonItems: { method: 'GET', path: '/costing/addon-items', query: true, body: 'none', area: 'menu' },
  getCostingCatalog: { method: 'GET', path: '/costing/catalog', query: true, body: 'none', area: 'menu' },
  getCustomers: { method: 'GET', path: '/customers', query: true, body: 'none', area: 'customers-loyalty' },
  postCustomers: { method: 'POST', path: '/customers', query: false, body: 'json', area: 'customers-loyalty' },
  getCustomersByCustomerId: { method: 'GET', path: '/customers/{customerId}', query: false, body: 'none', area: 'customers-loyalty' },
  patchCustomersByCustomerId: { method: 'PATCH', path: '/customers/{customerId}', query: false, body: 'json', area: 'customers-loyalty' },
  getCustomersByCustomerIdAddresses: { method: 'GET', path: '/customers/{customerId}/addresses', query: false, body: 'none', area: 'customers-loyalty' },
  getCustomersByCustomerIdBookings: { method: 'GET', path: '/customers/{customerId}/bookings', query: true, body: 'none', area: 'customers-loyalty' },
  postCustomersByCustomerIdErase: { method: 'POST', path: '/customers/{customerId}/erase', query: false, body: 'none', area: 'customers-loyalty' },
  postCustomersByCustomerIdMerge: { method: 'POST', path: '/customers/{customerId}/merge', query: false, body: 'json', area: 'customers-loyalty' },
  getDeals: { method: 'GET', path: '/deals', query: true, body: 'none', area: 'pricing' },
  postDeals: { method: 'POST', path: '/deals', query: false, body: 'json', area: 'pricing' },
  putDealsByDealId: { method: 'PUT', path: '/deals/{dealId}', query: false, body: 'json', area: 'pricing' },
  deleteDealsByDealId: { method: 'DELETE', path: '/deals/{dealId}', query: false, body: 'none', area: 'pricing' },
  putDealsByDealIdBranchesByBranchId: { method: 'PUT', path: '/deals/{dealId}/branches/{branchId}', query: false, body: 'json', area: 'pricing' },
  deleteDealsByDealIdBranchesByBranchId: { method: 'DELETE', path: '/deals/{dealId}/branches/{branchId}', query: false, body: 'none', area: 'pricing' },
  getDeliveryOrdersByDeliveryOrderId: { method: 'GET', path: '/delivery-orders/{deliveryOrderId}', query: false, body: 'none', area: 'kitchen-delivery' },
  getDeliveryChannelAddonOverrides: { method: 'GET', path: '/delivery/channel-addon-overrides', query: true, body: 'none', area: 'pricing' },
  getDeliverySettings: { method: 'GET', path: '/delivery/settings', query: true, body: 'none', area: 'kitchen-delivery' },
  putDeliverySettings: { method: 'PUT', path: '/delivery/settings', query: false, body: 'json', area: 'kitchen-delivery' },
  getDeliveryZones: { method: 'GET', path: '/delivery/zones', query: true, body: 'none', area: 'kitchen-delivery' },
  postDeliveryZones: { method: 'POST', path: '/delivery/zones', query: false, body: 'json', area: 'kitchen-delivery' },
  patchDeliveryZonesByZoneId: { method: 'PATCH', path: '/delivery/zones/{zoneId}', query: false, body: 'json', area: 'kitchen-delivery' },
  deleteDeliveryZonesByZoneId: { method: 'DELETE', path: '/delivery/zones/{zoneId}', query: true, body: 'none', area: 'kitchen-delivery' },
  getDevices: { method: 'GET', path: '/devices', query: true, body: 'none', area: 'devices' },
  getDevicesActivationCodes: { method: 'GET', path: '/devices/activation-codes', query: true, body: 'none', area: 'devices' },
  postDevicesActivationCodes: { method: 'POST', path: '/devices/activation-codes', query: false, body: 'json', area: 'devices' },
  postDevicesActivationCodesByCodeIdRevoke: { method: 'POST', path: '/devices/activation-codes/{codeId}/revoke', query: false, body: 'none', area: 'devices' },
  getDevicesClientVersions: { method: 'GET', path: '/devices/client-versions', query: true, body: 'none', area: 'devices' },
  patchDevicesByDeviceId: { method: 'PATCH', path: '/devices/{deviceId}', query: false, body: 'json', area: 'devices' },
  getDiscounts: { method: 'GET', path: '/discounts', query: true, body: 'none', area: 'pricing' },
  postDiscounts: { method: 'POST', path: '/discounts', query: false, body: 'json', area: 'pricing' },
  patchDiscountsByDiscountId: { method: 'PATCH', path: '/discounts/{discountId}', query: false, body: 'json', area: 'pricing' },
  deleteDiscountsByDiscountId: { method: 'DELETE', path: '/discounts/{discountId}', query: false, body: 'none', area: 'pricing' },
  putFloorLayout: { method: 'PUT', path: '/floor/layout', query: false, body: 'json', area: 'floor-bookings' },
  getFloorSections: { method: 'GET', path: '/floor/sections', query: true, body: 'none', area: 'floor-bookings' },
  postFloorSections: { method: 'POST', path: '/floor/sections', query: false, body: 'json', area: 'floor-bookings' },
  patchFloorSectionsBySectionId: { method: 'PATCH', path: '/floor/sections/{sectionId}', query: false, body: 'json', area: 'floor-bookings' },
  deleteFloorSectionsBySectionId: { method: 'DELETE', path: '/floor/sections/{sectionId}', query: false, body: 'none', area: 'floor-bookings' },
  getFloorTables: { method: 'GET', path: '/floor/tables', query: true, body: 'none', area: 'floor-bookings' },
  postFloorTables: { method: 'POST', path: '/floor/tables', query: false, body: 'json', area: 'floor-bookings' },
  patchFloorTablesByTableId: { method: 'PATCH', path: '/floor/tables/{tableId}', query: false, body: 'json', area: 'floor-bookings' },
  deleteFloorTablesByTableId: { method: 'DELETE', path: '/floor/tables/{tableId}', query: false, body: 'none', area: 'floor-bookings' },
  getFloorTablesByTableIdHistory: { method: 'GET', path: '/floor/tables/{tableId}/history', query: true, body: 'none', area: 'floor-bookings' },
  getFloorTransfers: { method: 'GET', path: '/floor/transfers', query: true, body: 'none', area: 'floor-bookings' },
  postFloorTransfersByTransferIdCancel: { method: 'POST', path: '/floor/transfers/{transferId}/cancel', query: false, body: 'none', area: 'floor-bookings' },
  postFloorTransfersByTransferIdFulfill: { method: 'POST', path: '/floor/transfers/{transferId}/fulfill', query: false, body: 'json', area: 'floor-bookings' },
  getInsightsBranchesByBranchIdMarginWatch: { method: 'GET', path: '/insights/branches/{branchId}/margin-watch', query: true, body: 'none', area: 'sales-reports' },
  getInsightsBranchesByBranchIdMenuMargin: { method: 'GET', path: '/insights/branches/{branchId}/menu-margin', query: true, body: 'none', area: 'financial-report' },
  getInsightsBranchesByBranchIdRepricing: { method: 'GET', path: '/insights/branches/{branchId}/repricing', query: false, body: 'none', area: 'financial-report' },
  getInsightsDecisions: { method: 'GET', path: '/insights/decisions', query: true, body: 'none', area: 'financial-report' },
  postInsightsDecisions: { method: 'POST', path: '/insights/decisions', query: true, body: 'json', area: 'financial-report' },
  getInsightsMarginTarget: { method: 'GET', path: '/insights/margin-target', query: true, body: 'none', area: 'financial-report' },
  putInsightsMarginTarget: { method: 'PUT', path: '/insights/margin-target', query: true, body: 'json', area: 'financial-report' },
  getIntegrationsCredentials: { method: 'GET', path: '/integrations/credentials', query: false, body: 'none', area: 'integrations' },
  postIntegrationsCredentials: { method: 'POST', path: '/integrations/credentials', query: false, body: 'json', area: 'integrations' },
  deleteIntegrationsCredentialsByCredentialId: { method: 'DELETE', path: '/integrations/credentials/{credentialId}', query: false, body: 'none', area: 'integrations' },
  postIntegrationsCredentialsByCredentialIdRotate: { method: 'POST', path: '/integrations/credentials/{credentialId}/rotate', query: false, body: 'none', area: 'integrations' },
  getInventoryBranchesByBranchIdMovements: { method: 'GET', path: '/inventory/branches/{branchId}/movements', query: true, body: 'none', area: 'stock' },
  getInventoryBranchesByBranchIdStock: { method: 'GET', path: '/inventory/branches/{branchId}/stock', query: false, body: 'none', area: 'stock' },
  putInventoryBranchesByBranchIdStockByIngredientIdPar: { method: 'PUT', path: '/inventory/branches/{branchId}/stock/{ingredientId}/par', query: false, body: 'json', area: 'stock' },
  getInventoryBranchesByBranchIdTransfers: { method: 'GET', path: '/inventory/branches/{branchId}/transfers', query: true, body: 'none', area: 'transfers-waste' },
  getInventoryBranchesByBranchIdWaste: { method: 'GET', path: '/inventory/branches/{branchId}/waste', query: true, body: 'none', area: 'transfers-waste' },
  postInventoryBranchesByBranchIdWaste: { method: 'POST', path: '/inventory/branches/{branchId}/waste', query: false, body: 'json', area: 'transfers-waste' },
  getInventoryOrgsByOrgIdCatalog: { method: 'GET', path: '/inventory/orgs/{orgId}/catalog', query: false, body: 'none', area: 'stock' },
  postInventoryOrgsByOrgIdCatalog: { method: 'POST', path: '/inventory/orgs/{orgId}/catalog', query: false, body: 'json', area: 'stock' },
  patchInventoryOrgsByOrgIdCatalogByIngredientId: { method: 'PATCH', path: '/inventory/orgs/{orgId}/catalog/{ingredientId}', query: false, body: 'json', area: 'stock' },
  getInventoryOrgsByOrgIdCategories: { method: 'GET', path: '/inventory/orgs/{orgId}/categories', query: false, body: 'none', area: 'stock' },
  postInventoryOrgsByOrgIdCategories: { method: 'POST', path: '/inventory/orgs/{orgId}/categories', query: false, body: 'json', area: 'stock' },
  patchInventoryOrgsByOrgIdCategoriesByCategoryId: { method: 'PATCH', path: '/inventory/orgs/{orgId}/categories/{categoryId}', query: false, body: 'json', area: 'stock' },
  deleteInventoryOrgsByOrgIdCategoriesByCategoryId: { method: 'DELETE', path: '/inventory/orgs/{orgId}/categories/{categoryId}', query: true, body: 'none', area: 'stock' },
  getInventoryOrgsByOrgIdSettings: { method: 'GET', path: '/inventory/orgs/{orgId}/settings', query: false, body: 'none', area: 'stock' },
  putInventoryOrgsByOrgIdSettings: { method: 'PUT', path: '/inventory/orgs/{orgId}/settings', query: false, body: 'json', area: 'stock' },
  getInventoryOrgsByOrgIdTransferDifferences: { method: 'GET', path: '/inventory/orgs/{orgId}/transfer-differences', query: true, body: 'none', area: 'transfers-waste' },
  getInventoryOrgsByOrgIdTransferLocations: { method: 'GET', path: '/inventory/orgs/{orgId}/transfer-locations', query: false, body: 'none', area: 'transfers-waste' },
  postInventoryTransfers: { method: 'POST', path: '/inventory/transfers', query: false, body: 'json', area: 'transfers-waste' },
  patchInventoryTransfersByTransferId: { method: 'PATCH', path: '/inventory/transfers/{transferId}', query: false, body: 'json', area: 'transfers-waste' },
  postInventoryTransfersByTransferIdAccept: { method: 'POST', path: '/inventory/transfers/{transferId}/accept', query: false, body: 'json', area: 'transfers-waste' },
  postInventoryTransfersByTransferIdCancel: { method: 'POST', path: '/inventory/transfers/{transferId}/cancel', query: false, body: 'json', area: 'transfers-waste' },
  postInventoryTransfersByTransferIdDecline: { method: 'POST', path: '/inventory/transfers/{transferId}/decline', query: false, body: 'json', area: 'transfers-waste' },
  postInventoryTransfersByTransferIdDispatch: { method: 'POST', path: '/inventory/transfers/{transferId}/dispatch', query: false, body: 'none', area: 'transfers-waste' },
  postInventoryTransfersByTransferIdReceive: { method: 'POST', path: '/inventory/transfers/{transferId}/receive', query: false, body: 'json', area: 'transfers-waste' },
  getInventoryWarehousesByWarehouseIdReplenishment: { method: 'GET', path: '/inventory/warehouses/{warehouseId}/replenishment', query: true, body: 'none', area: 'purchasing' },
  getKitchenRoutes: { method: 'GET', path: '/kitchen/routes', query: true, body: 'none', area: 'kitchen-delivery' },
  putKitchenRoutesCategory: { method: 'PUT', path: '/kitchen/routes/category', query: false, body: 'json', area: 'kitchen-delivery' },
  deleteKitchenRoutesCategory: { method: 'DELETE', path: '/kitchen/routes/category', query: true, body: 'none', area: 'kitchen-delivery' },
  putKitchenRoutesItem: { method: 'PUT', path: '/kitchen/routes/item', query: false, body: 'json', area: 'kitchen-delivery' },
  deleteKitchenRoutesItem: { method: 'DELETE', path: '/kitchen/routes/item', query: true, body: 'none', area: 'kitchen-delivery' },
  getKitchenRoutingMode: { method: 'GET', path: '/kitchen/routing-mode', query: true, body: 'none', area: 'kitchen-delivery' },
  putKitchenRoutingMode: { method: 'PUT', path: '/kitchen/routing-mode', query: false, body: 'json', area: 'kitchen-delivery' },
  getKitchenStations: { method: 'GET', path: '/kitchen/stations', query: true, body: 'none', area: 'kitchen-delivery' },
  postKitchenStations: { method: 'POST', path: '/kitchen/stations', query: false, body: 'json', area: 'kitchen-delivery' },
  patchKitchenStationsByStationId: { method: 'PATCH', path: '/kitchen/stations/{stationId}', query: false, body: 'json', area: 'kitchen-delivery' },
  deleteKitchenStationsByStationId: { method: 'DELETE', path: '/kitchen/stations/{stationId}', query: false, body: 'none', area: 'kitchen-delivery' },
  postLoyaltyAdjust: { method: 'POST', path: '/loyalty/adjust', query: false, body: 'json', area: 'customers-loyalty' },
  getLoyaltyAnalytics: { method: 'GET', path: '/loyalty/analytics', query: true, body: 'none', area: 'customers-loyalty' },
  getLoyaltyBehavior: { method: 'GET', path: '/loyalty/behavior', query: true, body: 'none', area: 'customers-loyalty' },
  postLoyaltyBirthdayPreview: { method: 'POST', path: '/loyalty/birthday-preview', query: false, body: 'json', area: 'customers-loyalty' },
  getLoyaltyCampaignEffectiveness: { method: 'GET', path: '/loyalty/campaign-effectiveness', query: true, body: 'none', area: 'customers-loyalty' },
  getLoyaltyEarningItems: { method: 'GET', path: '/loyalty/earning-items', query: true, body: 'none', area: 'customers-loyalty' },
  putLoyaltyEarningItems: { method: 'PUT', path: '/loyalty/earning-items', query: false, body: 'json', area: 'customers-loyalty' },
  getLoyaltyLiabilityTrend: { method: 'GET', path: '/loyalty/liability-trend', query: true, body: 'none', area: 'customers-loyalty' },
  getLoyaltyMembers: { method: 'GET', path: '/loyalty/members', query: true, body: 'none', area: 'customers-loyalty' },
  getLoyaltyMembersByMemberId: { method: 'GET', path: '/loyalty/members/{memberId}', query: true, body: 'none', area: 'customers-loyalty' },
  deleteLoyaltyMembersByMemberId: { method: 'DELETE', path: '/loyalty/members/{memberId}', query: false, body: 'none', area: 'customers-loyalty' },
  getLoyaltyMembersByMemberIdGoogleObject: { method: 'GET', path: '/loyalty/members/{memberId}/google-object', query: false, body: 'none', area: 'customers-loyalty' },
  postLoyaltyMembersByMemberIdGoogleRefresh: { method: 'POST', path: '/loyalty/members/{memberId}/google-refresh', query: false, body: 'none', area: 'customers-loyalty' },
  getLoyaltyRewardItems: { method: 'GET', path: '/loyalty/reward-items', query: true, body: 'none', area: 'customers-loyalty' },
  putLoyaltyRewardItems: { method: 'PUT', path: '/loyalty/reward-items', query: false, body: 'json', area: 'customers-loyalty' },
  getLoyaltySettings: { method: 'GET', path: '/loyalty/settings', query: true, body: 'none', area: 'customers-loyalty' },
  putLoyaltySettings: { method: 'PUT', path: '/loyalty/settings', query: false, body: 'json', area: 'customers-loyalty' },
  deleteLoyaltySettings: { method: 'DELETE', path: '/loyalty/settings', query: true, body: 'none', area: 'customers-loyalty' },
  getLoyaltyWalletStatus: { method: 'GET', path: '/loyalty/wallet-status', query: true, body: 'none', area: 'customers-loyalty' },
  putMenuItemSizesBySizeIdBase: { method: 'PUT', path: '/menu-item-sizes/{sizeId}/base', query: false, body: 'json', area: 'menu-studio' },
  putMenuItemSizesBySizeIdRecipe: { method: 'PUT', path: '/menu-item-sizes/{sizeId}/recipe', query: false, body: 'json', area: 'menu-studio' },
  getMenuItems: { method: 'GET', path: '/menu-items', query: true, body: 'none', area: 'menu-studio' },
  postMenuItems: { method: 'POST', path: '/menu-items', query: false, body: 'json', area: 'menu-studio' },
  getMenuItemsByItemId: { method: 'GET', path: '/menu-items/{itemId}', query: false, body: 'none', area: 'menu-studio' },
  patchMenuItemsByItemId: { method: 'PATCH', path: '/menu-items/{itemId}', query: false, body: 'json', area: 'menu-studio' },
  deleteMenuItemsByItemId: { method: 'DELETE', path: '/menu-items/{itemId}', query: false, body: 'none', area: 'menu-studio' },
  postMenuItemsByItemIdDuplicate: { method: 'POST', path: '/menu-items/{itemId}/duplicate', query: false, body: 'none', area: 'menu-studio' },
  putMenuItemsByItemIdMeal: { method: 'PUT', path: '/menu-items/{itemId}/meal', query: false, body: 'json', area: 'menu-studio' },
  putMenuItemsByItemIdModifierGroups: { method: 'PUT', path: '/menu-items/{itemId}/modifier-groups', query: false, body: 'json', area: 'menu-studio' },
  putMenuItemsByItemIdOptions: { method: 'PUT', path: '/menu-items/{itemId}/options', query: false, body: 'json', area: 'menu-studio' },
  postMenuItemsByItemIdPreview: { method: 'POST', path: '/menu-items/{itemId}/preview', query: false, body: 'json', area: 'menu-studio' },
  getMenuItemsByItemIdRecipeLink: { method: 'GET', path: '/menu-items/{itemId}/recipe-link', query: false, body: 'none', area: 'menu-studio' },
  deleteMenuItemsByItemIdRecipeLink: { method: 'DELETE', path: '/menu-items/{itemId}/recipe-link', query: false, body: 'none', area: 'menu-studio' },
  putMenuItemsByItemIdSizes: { method: 'PUT', path: '/menu-items/{itemId}/sizes', query: false, body: 'json', area: 'menu-studio' },
  getMenuItemsByItemIdStudio: { method: 'GET', path: '/menu-items/{itemId}/studio', query: false, body: 'none', area: 'menu-studio' },
  putMenuPriceOverrides: { method: 'PUT', path: '/menu-price-overrides', query: false, body: 'json', area: 'pricing' },
  deleteMenuPriceOverrides: { method: 'DELETE', path: '/menu-price-overrides', query: false, body: 'json', area: 'pricing' },
  postMetricsQuery: { method: 'POST', path: '/metrics/query', query: false, body: 'json', area: 'sales-reports' },
  getModifierGroups: { method: 'GET', path: '/modifier-groups', query: true, body: 'none', area: 'choice-groups' },
  postModifierGroups: { method: 'POST', path: '/modifier-groups', query: false, body: 'json', area: 'choice-groups' },
  patchModifierGroupsByGroupId: { method: 'PATCH', path: '/modifier-groups/{groupId}', query: false, body: 'json', area: 'choice-groups' },
  deleteModifierGroupsByGroupId: { method: 'DELETE', path: '/modifier-groups/{groupId}', query: false, body: 'none', area: 'choice-groups' },
  postModifierGroupsByGroupIdOptions: { method: 'POST', path: '/modifier-groups/{groupId}/options', query: false, body: 'json', area: 'choice-groups' },
  getModifierGroupsByGroupIdUsage: { method: 'GET', path: '/modifier-groups/{groupId}/usage', query: false, body: 'none', area: 'choice-groups' },
  patchModifierOptionsByOptionId: { method: 'PATCH', path: '/modifier-options/{optionId}', query: false, body: 'json', area: 'choice-groups' },
  deleteModifierOptionsByOptionId: { method: 'DELETE', path: '/modifier-options/{optionId}', query: false, body: 'none', area: 'choice-groups' },
  putModifierOptionsByOptionIdRecipe: { method: 'PUT', path: '/modifier-options/{optionId}/recipe', query: false, body: 'json', area: 'choice-groups' },
  getOpenTickets: { method: 'GET', path: '/open-tickets', query: true, body: 'none', area: 'floor-bookings' },
  getOrders: { method: 'GET', path: '/orders', query: true, body: 'none', area: 'orders' },
  getOrdersExport: { method: 'GET', path: '/orders/export', query: true, body: 'none', area: 'export' },
  getOrdersByOrderId: { method: 'GET', path: '/orders/{orderId}', query: false, body: 'none', area: 'orders' },
  postOrdersByOrderIdVoid: { method: 'POST', path: '/orders/{orderId}/void', query: false, body: 'json', area: 'orders' },
  getOrgs: { method: 'GET', path: '/orgs', query: true, body: 'none', area: 'orgs-branches' },
  postOrgs: { method: 'POST', path: '/orgs', query: false, body: 'form', area: 'orgs-branches' },
  postOrgsProvision: { method: 'POST', path: '/orgs/provision', query: false, body: 'json', area: 'orgs-branches' },
  getOrgsTemplates: { method: 'GET', path: '/orgs/templates', query: false, body: 'none', area: 'orgs-branches' },
  getOrgsByOrgId: { method: 'GET', path: '/orgs/{orgId}', query: false, body: 'none', area: 'orgs-branches' },
  patchOrgsByOrgId: { method: 'PATCH', path: '/orgs/{orgId}', query: false, body: 'json', area: 'orgs-branches' },
  deleteOrgsByOrgId: { method: 'DELETE', path: '/orgs/{orgId}', query: false, body: 'none', area: 'orgs-branches' },
  getOrgsByOrgIdBookingQr: { method: 'GET', path: '/orgs/{orgId}/booking-qr', query: true, body: 'none', area: 'floor-bookings' },
  putOrgsByOrgIdCardImage: { method: 'PUT', path: '/orgs/{orgId}/card-image', query: false, body: 'form', area: 'brand-settings' },
  getOrgsByOrgIdLinksPage: { method: 'GET', path: '/orgs/{orgId}/links-page', query: false, body: 'none', area: 'integrations' },
  putOrgsByOrgIdLinksPage: { method: 'PUT', path: '/orgs/{orgId}/links-page', query: false, body: 'json', area: 'integrations' },
  getOrgsByOrgIdLinksQr: { method: 'GET', path: '/orgs/{orgId}/links-qr', query: true, body: 'none', area: 'integrations' },
  putOrgsByOrgIdLogo: { method: 'PUT', path: '/orgs/{orgId}/logo', query: false, body: 'form', area: 'brand-settings' },
  getOrgsByOrgIdLoyaltyQr: { method: 'GET', path: '/orgs/{orgId}/loyalty-qr', query: true, body: 'none', area: 'customers-loyalty' },
  getOrgsByOrgIdOnboarding: { method: 'GET', path: '/orgs/{orgId}/onboarding', query: false, body: 'none', area: 'onboarding' },
  postOrgsByOrgIdOnboardingComplete: { method: 'POST', path: '/orgs/{orgId}/onboarding/complete', query: false, body: 'none', area: 'onboarding' },
  getOrgsByOrgIdQr: { method: 'GET', path: '/orgs/{orgId}/qr', query: true, body: 'none', area: 'packaging-qr' },
  getPackagingRules: { method: 'GET', path: '/packaging-rules', query: false, body: 'none', area: 'packaging-qr' },
  postPackagingRules: { method: 'POST', path: '/packaging-rules', query: false, body: 'json', area: 'packaging-qr' },
  postPackagingRulesApply: { method: 'POST', path: '/packaging-rules/apply', query: false, body: 'none', area: 'packaging-qr' },
  patchPackagingRulesByRuleId: { method: 'PATCH', path: '/packaging-rules/{ruleId}', query: false, body: 'json', area: 'packaging-qr' },
  deletePackagingRulesByRuleId: { method: 'DELETE', path: '/packaging-rules/{ruleId}', query: false, body: 'none', area: 'packaging-qr' },
  getPaymentMethods: { method: 'GET', path: '/payment-methods', query: false, body: 'none', area: 'tills' },
  postPaymentMethods: { method: 'POST', path: '/payment-methods', query: false, body: 'json', area: 'tills' },
  getPaymentMethodsAvailability: { method: 'GET', path: '/payment-methods/availability', query: true, body: 'none', area: 'tills' },
  putPaymentMethodsAvailabilityBranchesByBranchId: { method: 'PUT', path: '/payment-methods/availability/branches/{branchId}', query: false, body: 'json', area: 'tills' },
  putPaymentMethodsAvailabilityDevicesByDeviceId: { method: 'PUT', path: '/payment-methods/availability/devices/{deviceId}', query: false, body: 'json', area: 'tills' },
  putPaymentMethodsAvailabilityUsersByUserId: { method: 'PUT', path: '/payment-methods/availability/users/{userId}', query: false, body: 'json', area: 'tills' },
  putPaymentMethodsByMethodId: { method: 'PUT', path: '/payment-methods/{methodId}', query: false, body: 'json', area: 'tills' },
  postPaymentMethodsByMethodIdActivate: { method: 'POST', path: '/payment-methods/{methodId}/activate', query: false, body: 'none', area: 'tills' },
  postPaymentMethodsByMethodIdDeactivate: { method: 'POST', path: '/payment-methods/{methodId}/deactivate', query: false, body: 'none', area: 'tills' },
  getPublicOrgsBrand: { method: 'GET', path: '/public/orgs/brand', query: true, body: 'none', area: 'permissions', public: true },
  getPublicOrgsLinks: { method: 'GET', path: '/public/orgs/links', query: true, body: 'none', area: 'integrations', public: true },
  postPublicSignup: { method: 'POST', path: '/public/signup', query: false, body: 'json', area: 'sign-in', public: true },
  postPublicSignupOtp: { method: 'POST', path: '/public/signup/otp', query: false, body: 'json', area: 'sign-in', public: true },
  postPublicSignupVerify: { method: 'POST', path: '/public/signup/verify', query: false, body: 'json', area: 'sign-in', public: true },
  getPurchasingBranchesByBranchIdOrders: { method: 'GET', path: '/purchasing/branches/{branchId}/orders', query: true, body: 'none', area: 'purchasing' },
  postPurchasingBranchesByBranchIdOrders: { method: 'POST', path: '/purchasing/branches/{branchId}/orders', query: false, body: 'json', area: 'purchasing' },
  getPurchasingBranchesByBranchIdReorderSuggestions: { method: 'GET', path: '/purchasing/branches/{branchId}/reorder-suggestions', query: false, body: 'none', area: 'purchasing' },
  getPurchasingOrdersByOrderId: { method: 'GET', path: '/purchasing/orders/{orderId}', query: false, body: 'none', area: 'purchasing' },
  postPurchasingOrdersByOrderIdCancel: { method: 'POST', path: '/purchasing/orders/{orderId}/cancel', query: false, body: 'none', area: 'purchasing' },
  getPurchasingOrdersByOrderIdReceipts: { method: 'GET', path: '/purchasing/orders/{orderId}/receipts', query: false, body: 'none', area: 'purchasing' },
  postPurchasingOrdersByOrderIdReceive: { method: 'POST', path: '/purchasing/orders/{orderId}/receive', query: false, body: 'json', area: 'purchasing' },
  postPurchasingOrdersByOrderIdSubmit: { method: 'POST', path: '/purchasing/orders/{orderId}/submit', query: false, body: 'none', area: 'purchasing' },
  getPurchasingOrgsByOrgIdOrders: { method: 'GET', path: '/purchasing/orgs/{orgId}/orders', query: true, body: 'none', area: 'purchasing' },
  getPurchasingOrgsByOrgIdSuppliers: { method: 'GET', path: '/purchasing/orgs/{orgId}/suppliers', query: false, body: 'none', area: 'purchasing' },
  postPurchasingOrgsByOrgIdSuppliers: { method: 'POST', path: '/purchasing/orgs/{orgId}/suppliers', query: false, body: 'json', area: 'purchasing' },
  patchPurchasingSuppliersBySupplierId: { method: 'PATCH', path: '/purchasing/suppliers/{supplierId}', query: false, body: 'json', area: 'purchasing' },
  deletePurchasingSuppliersBySupplierId: { method: 'DELETE', path: '/purchasing/suppliers/{supplierId}', query: false, body: 'none', area: 'purchasing' },
  getRealtimeStream: { method: 'GET', path: '/realtime/stream', query: true, body: 'none', area: 'transport', stream: true },
  getRecipeBases: { method: 'GET', path: '/recipe-bases', query: false, body: 'none', area: 'recipes' },
  postRecipeBases: { method: 'POST', path: '/recipe-bases', query: false, body: 'json', area: 'recipes' },
  patchRecipeBasesByBaseId: { method: 'PATCH', path: '/recipe-bases/{baseId}', query: false, body: 'json', area: 'recipes' },
  deleteRecipeBasesByBaseId: { method: 'DELETE', path: '/recipe-bases/{baseId}', query: false, body: 'none', area: 'recipes' },
  putRecipeBasesByBaseIdLines: { method: 'PUT', path: '/recipe-bases/{baseId}/lines', query: false, body: 'json', area: 'recipes' },
  getRecipeBasesByBaseIdUsage: { method: 'GET', path: '/recipe-bases/{baseId}/usage', query: false, body: 'none', area: 'recipes' },
  getRecipesAddonsByAddonId: { method: 'GET', path: '/recipes/addons/{addonId}', query: false, body: 'none', area: 'recipes' },
  getRecipesStepPresets: { method: 'GET', path: '/recipes/step-presets', query: false, body: 'none', area: 'recipes' },
  putRecipesStepsByStepId: { method: 'PUT', path: '/recipes/steps/{stepId}', query: false, body: 'json', area: 'recipes' },
  getReportsBranchesByBranchIdAddons: { method: 'GET', path: '/reports/branches/{branchId}/addons', query: true, body: 'none', area: 'sales-reports' },
  getReportsBranchesByBranchIdChannelBreakdown: { method: 'GET', path: '/reports/branches/{branchId}/channel-breakdown', query: true, body: 'none', area: 'sales-reports' },
  getReportsBranchesByBranchIdConsumption: { method: 'GET', path: '/reports/branches/{branchId}/consumption', query: true, body: 'none', area: 'inventory-reports' },
  getReportsBranchesByBranchIdDeliverySales: { method: 'GET', path: '/reports/branches/{branchId}/delivery-sales', query: true, body: 'none', area: 'sales-reports' },
  getReportsBranchesByBranchIdInventoryValuation: { method: 'GET', path: '/reports/branches/{branchId}/inventory-valuation', query: false, body: 'none', area: 'financial-report' },
  getReportsBranchesByBranchIdItemsCombined: { method: 'GET', path: '/reports/branches/{branchId}/items-combined', query: true, body: 'none', area: 'sales-reports' },
  getReportsBranchesByBranchIdLowStock: { method: 'GET', path: '/reports/branches/{branchId}/low-stock', query: false, body: 'none', area: 'inventory-reports' },
  getReportsBranchesByBranchIdMaterialCostTrend: { method: 'GET', path: '/reports/branches/{branchId}/material-cost-trend', query: true, body: 'none', area: 'financial-report' },
  getReportsBranchesByBranchIdPoLeadTime: { method: 'GET', path: '/reports/branches/{branchId}/po-lead-time', query: true, body: 'none', area: 'inventory-reports' },
  getReportsBranchesByBranchIdSales: { method: 'GET', path: '/reports/branches/{branchId}/sales', query: true, body: 'none', area: 'sales-reports' },
  getReportsBranchesByBranchIdSalesPeakDays: { method: 'GET', path: '/reports/branches/{branchId}/sales/peak-days', query: true, body: 'none', area: 'sales-reports' },
  getReportsBranchesByBranchIdSalesPeakHours: { method: 'GET', path: '/reports/branches/{branchId}/sales/peak-hours', query: true, body: 'none', area: 'sales-reports' },
  getReportsBranchesByBranchIdSalesTimeseries: { method: 'GET', path: '/reports/branches/{branchId}/sales/timeseries', query: true, body: 'none', area: 'sales-reports' },
  getReportsBranchesByBranchIdShrinkage: { method: 'GET', path: '/reports/branches/{branchId}/shrinkage', query: true, body: 'none', area: 'inventory-reports' },
  getReportsBranchesByBranchIdSupplierSpend: { method: 'GET', path: '/reports/branches/{branchId}/supplier-spend', query: true, body: 'none', area: 'financial-report' },
  getReportsBranchesByBranchIdTellers: { method: 'GET', path: '/reports/branches/{branchId}/tellers', query: true, body: 'none', area: 'sales-reports' },
  getReportsBranchesByBranchIdTills: { method: 'GET', path: '/reports/branches/{branchId}/tills', query: true, body: 'none', area: 'till-loyalty-reports' },
  getReportsBranchesByBranchIdWaiters: { method: 'GET', path: '/reports/branches/{branchId}/waiters', query: true, body: 'none', area: 'sales-reports' },
  getReportsBranchesByBranchIdWasteReport: { method: 'GET', path: '/reports/branches/{branchId}/waste-report', query: true, body: 'none', area: 'inventory-reports' },
  getReportsBundles: { method: 'GET', path: '/reports/bundles', query: true, body: 'none', area: 'till-loyalty-reports' },
  getReportsBundlesCombosByComboIdMix: { method: 'GET', path: '/reports/bundles/combos/{comboId}/mix', query: true, body: 'none', area: 'till-loyalty-reports' },
  getReportsOrgsByOrgIdAttendanceCorrectionsAudit: { method: 'GET', path: '/reports/orgs/{orgId}/attendance-corrections-audit', query: true, body: 'none', area: 'audit-reports' },
  getReportsOrgsByOrgIdComparison: { method: 'GET', path: '/reports/orgs/{orgId}/comparison', query: true, body: 'none', area: 'sales-reports' },
  getReportsOrgsByOrgIdConsumption: { method: 'GET', path: '/reports/orgs/{orgId}/consumption', query: true, body: 'none', area: 'inventory-reports' },
  getReportsOrgsByOrgIdDeductionOverridesAudit: { method: 'GET', path: '/reports/orgs/{orgId}/deduction-overrides-audit', query: true, body: 'none', area: 'audit-reports' },
  getReportsOrgsByOrgIdDiscountsAudit: { method: 'GET', path: '/reports/orgs/{orgId}/discounts-audit', query: true, body: 'none', area: 'audit-reports' },
  getReportsOrgsByOrgIdInventoryValuation: { method: 'GET', path: '/reports/orgs/{orgId}/inventory-valuation', query: false, body: 'none', area: 'financial-report' },
  getReportsOrgsByOrgIdLowStock: { method: 'GET', path: '/reports/orgs/{orgId}/low-stock', query: false, body: 'none', area: 'inventory-reports' },
  getReportsOrgsByOrgIdLoyaltyAdjustmentsAudit: { method: 'GET', path: '/reports/orgs/{orgId}/loyalty-adjustments-audit', query: true, body: 'none', area: 'audit-reports' },
  getReportsOrgsByOrgIdManualDeductionsAudit: { method: 'GET', path: '/reports/orgs/{orgId}/manual-deductions-audit', query: true, body: 'none', area: 'audit-reports' },
  getReportsOrgsByOrgIdMaterialCostTrend: { method: 'GET', path: '/reports/orgs/{orgId}/material-cost-trend', query: true, body: 'none', area: 'financial-report' },
  getReportsOrgsByOrgIdPoLeadTime: { method: 'GET', path: '/reports/orgs/{orgId}/po-lead-time', query: true, body: 'none', area: 'inventory-reports' },
  getReportsOrgsByOrgIdPriceOverrides: { method: 'GET', path: '/reports/orgs/{orgId}/price-overrides', query: true, body: 'none', area: 'audit-reports' },
  getReportsOrgsByOrgIdRefundsAudit: { method: 'GET', path: '/reports/orgs/{orgId}/refunds-audit', query: true, body: 'none', area: 'audit-reports' },
  getReportsOrgsByOrgIdShrinkage: { method: 'GET', path: '/reports/orgs/{orgId}/shrinkage', query: true, body: 'none', area: 'inventory-reports' },
  getReportsOrgsByOrgIdSupplierSpend: { method: 'GET', path: '/reports/orgs/{orgId}/supplier-spend', query: true, body: 'none', area: 'financial-report' },
  getReportsOrgsByOrgIdTax: { method: 'GET', path: '/reports/orgs/{orgId}/tax', query: true, body: 'none', area: 'audit-reports' },
  getReportsOrgsByOrgIdVoidsAudit: { method: 'GET', path: '/reports/orgs/{orgId}/voids-audit', query: true, body: 'none', area: 'audit-reports' },
  getReportsOrgsByOrgIdWaiversAudit: { method: 'GET', path: '/reports/orgs/{orgId}/waivers-audit', query: true, body: 'none', area: 'audit-reports' },
  getReportsOrgsByOrgIdWasteReport: { method: 'GET', path: '/reports/orgs/{orgId}/waste-report', query: true, body: 'none', area: 'inventory-reports' },
  getReportsTillsByTillIdDeductions: { method: 'GET', path: '/reports/tills/{tillId}/deductions', query: false, body: 'none', area: 'tills' },
  getReportsTillsByTillIdSummary: { method: 'GET', path: '/reports/tills/{tillId}/summary', query: false, body: 'none', area: 'tills' },
  getSettingsCombos: { method: 'GET', path: '/settings/combos', query: false, body: 'none', area: 'combos' },
  putSettingsCombos: { method: 'PUT', path: '/settings/combos', query: false, body: 'json', area: 'combos' },
  putSettingsCombosBranchesByBranchId: { method: 'PUT', path: '/settings/combos/branches/{branchId}', query: false, body: 'json', area: 'combos' },
  deleteSettingsCombosBranchesByBranchId: { method: 'DELETE', path: '/settings/combos/branches/{branchId}', query: false, body: 'none', area: 'combos' },
  getStaffPoolDrinks: { method: 'GET', path: '/staff-pool/drinks', query: true, body: 'none', area: 'staff-reports' },
  getStaffPoolDrinksSummary: { method: 'GET', path: '/staff-pool/drinks/summary', query: true, body: 'none', area: 'staff-reports' },
  getStaffPoolSettings: { method: 'GET', path: '/staff-pool/settings', query: true, body: 'none', area: 'staff-reports' },
  putStaffPoolSettings: { method: 'PUT', path: '/staff-pool/settings', query: false, body: 'json', area: 'staff-reports' },
  deleteStaffPoolSettings: { method: 'DELETE', path: '/staff-pool/settings', query: true, body: 'none', area: 'staff-reports' },
  getStaffPoolToday: { method: 'GET', path: '/staff-pool/today', query: true, body: 'none', area: 'staff-reports' },
  getStaffAdjustments: { method: 'GET', path: '/staff/adjustments', query: true, body: 'none', area: 'payroll' },
  postStaffAdjustments: { method: 'POST', path: '/staff/adjustments', query: false, body: 'json', area: 'payroll' },
  patchStaffAdjustmentsByKindByIdDecision: { method: 'PATCH', path: '/staff/adjustments/{kind}/{id}/decision', query: false, body: 'json', area: 'payroll' },
  postStaffAdjustmentsByKindByIdStop: { method: 'POST', path: '/staff/adjustments/{kind}/{id}/stop', query: false, body: 'json', area: 'payroll' },
  postStaffAdvancesRecord: { method: 'POST', path: '/staff/advances/record', query: false, body: 'json', area: 'payroll' },
  patchStaffAdvancesByAdvanceIdReview: { method: 'PATCH', path: '/staff/advances/{advanceId}/review', query: false, body: 'json', area: 'payroll' },
  getStaffAttendance: { method: 'GET', path: '/staff/attendance', query: true, body: 'none', area: 'attendance' },
  postStaffAttendance: { method: 'POST', path: '/staff/attendance', query: false, body: 'json', area: 'attendance' },
  postStaffAttendancePunch: { method: 'POST', path: '/staff/attendance/punch', query: false, body: 'json', area: 'team-board' },
  getStaffAttendanceSettings: { method: 'GET', path: '/staff/attendance/settings', query: true, body: 'none', area: 'attendance' },
  putStaffAttendanceSettings: { method: 'PUT', path: '/staff/attendance/settings', query: false, body: 'json', area: 'attendance' },
  getStaffAttendanceSettingsBranches: { method: 'GET', path: '/staff/attendance/settings/branches', query: false, body: 'none', area: 'attendance' },
  deleteStaffAttendanceSettingsBranchesByBranchId: { method: 'DELETE', path: '/staff/attendance/settings/branches/{branchId}', query: false, body: 'none', area: 'attendance' },
  getStaffAttendanceSummary: { method: 'GET', path: '/staff/attendance/summary', query: true, body: 'none', area: 'attendance' },
  patchStaffAttendanceByRecordId: { method: 'PATCH', path: '/staff/attendance/{recordId}', query: false, body: 'json', area: 'attendance' },
  patchStaffAttendanceByRecordIdCover: { method: 'PATCH', path: '/staff/attendance/{recordId}/cover', query: false, body: 'json', area: 'requests' },
  patchStaffAttendanceByRecordIdOvertime: { method: 'PATCH', path: '/staff/attendance/{recordId}/overtime', query: false, body: 'json', area: 'requests' },
  getStaffDepartments: { method: 'GET', path: '/staff/departments', query: false, body: 'none', area: 'employees' },
  postStaffDepartments: { method: 'POST', path: '/staff/departments', query: false, body: 'json', area: 'employees' },
  deleteStaffDepartmentsByDepartmentId: { method: 'DELETE', path: '/staff/departments/{departmentId}', query: false, body: 'none', area: 'employees' },
  getStaffDisciplineReport: { method: 'GET', path: '/staff/discipline-report', query: true, body: 'none', area: 'staff-reports' },
  getStaffEmployees: { method: 'GET', path: '/staff/employees', query: true, body: 'none', area: 'employees' },
  postStaffEmployees: { method: 'POST', path: '/staff/employees', query: false, body: 'json', area: 'employees' },
  getStaffEmployeesLinkable: { method: 'GET', path: '/staff/employees/linkable', query: false, body: 'none', area: 'employees' },
  putStaffEmployeesByEmployeeId: { method: 'PUT', path: '/staff/employees/{employeeId}', query: false, body: 'json', area: 'employees' },
  deleteStaffEmployeesByEmployeeId: { method: 'DELETE', path: '/staff/employees/{employeeId}', query: false, body: 'none', area: 'employees' },
  deleteStaffEmployeesByEmployeeIdDevice: { method: 'DELETE', path: '/staff/employees/{employeeId}/device', query: false, body: 'none', area: 'employees' },
  putStaffEmployeesByEmployeeIdPreferences: { method: 'PUT', path: '/staff/employees/{employeeId}/preferences', query: false, body: 'json', area: 'schedule' },
  getStaffEmployeesByEmployeeIdPreferencesLog: { method: 'GET', path: '/staff/employees/{employeeId}/preferences/log', query: false, body: 'none', area: 'schedule' },
  getStaffExpenseAdvances: { method: 'GET', path: '/staff/expense-advances', query: true, body: 'none', area: 'payroll' },
  postStaffExpenseAdvances: { method: 'POST', path: '/staff/expense-advances', query: false, body: 'json', area: 'payroll' },
  patchStaffExpenseAdvancesByAdvanceId: { method: 'PATCH', path: '/staff/expense-advances/{advanceId}', query: false, body: 'json', area: 'payroll' },
  deleteStaffExpenseAdvancesByAdvanceId: { method: 'DELETE', path: '/staff/expense-advances/{advanceId}', query: true, body: 'none', area: 'payroll' },
  getStaffFlags: { method: 'GET', path: '/staff/flags', query: true, body: 'none', area: 'team-board' },
  patchStaffFlagsByFlagId: { method: 'PATCH', path: '/staff/flags/{flagId}', query: false, body: 'json', area: 'team-board' },
  putStaffHolidaysByDate: { method: 'PUT', path: '/staff/holidays/{date}', query: false, body: 'json', area: 'schedule' },
  getStaffOpenShifts: { method: 'GET', path: '/staff/open-shifts', query: true, body: 'none', area: 'schedule' },
  postStaffOpenShifts: { method: 'POST', path: '/staff/open-shifts', query: false, body: 'json', area: 'schedule' },
  postStaffOpenShiftsByOpenShiftIdCancel: { method: 'POST', path: '/staff/open-shifts/{openShiftId}/cancel', query: false, body: 'none', area: 'schedule' },
  patchStaffOpenShiftsByOpenShiftIdDecision: { method: 'PATCH', path: '/staff/open-shifts/{openShiftId}/decision', query: false, body: 'json', area: 'schedule' },
  getStaffPayrollAdvances: { method: 'GET', path: '/staff/payroll/advances', query: true, body: 'none', area: 'payroll' },
  deleteStaffPayrollBonusesByBonusId: { method: 'DELETE', path: '/staff/payroll/bonuses/{bonusId}', query: false, body: 'none', area: 'payroll' },
  getStaffPayrollCurrent: { method: 'GET', path: '/staff/payroll/current', query: false, body: 'none', area: 'payroll' },
  deleteStaffPayrollDeductionsByDeductionId: { method: 'DELETE', path: '/staff/payroll/deductions/{deductionId}', query: false, body: 'none', area: 'payroll' },
  patchStaffPayrollDeductionsByDeductionIdOverride: { method: 'PATCH', path: '/staff/payroll/deductions/{deductionId}/override', query: false, body: 'json', area: 'payroll' },
  patchStaffPayrollDeductionsByDeductionIdUnwaive: { method: 'PATCH', path: '/staff/payroll/deductions/{deductionId}/unwaive', query: false, body: 'json', area: 'payroll' },
  patchStaffPayrollDeductionsByDeductionIdWaive: { method: 'PATCH', path: '/staff/payroll/deductions/{deductionId}/waive', query: false, body: 'json', area: 'payroll' },
  getStaffPayrollPeriodsByPeriodIdExportCsv: { method: 'GET', path: '/staff/payroll/periods/{periodId}/export.csv', query: true, body: 'none', area: 'payroll' },
  postStaffPayrollPeriodsByPeriodIdGenerate: { method: 'POST', path: '/staff/payroll/periods/{periodId}/generate', query: false, body: 'none', area: 'payroll' },
  getStaffPayrollPeriodsByPeriodIdPayslips: { method: 'GET', path: '/staff/payroll/periods/{periodId}/payslips', query: false, body: 'none', area: 'payroll' },
  patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaid: { method: 'PATCH', path: '/staff/payroll/periods/{periodId}/payslips/{employeeId}/paid', query: false, body: 'json', area: 'payroll' },
  getStaffPayrollPeriodsByPeriodIdPreview: { method: 'GET', path: '/staff/payroll/periods/{periodId}/preview', query: false, body: 'none', area: 'payroll' },
  patchStaffPayrollPeriodsByPeriodIdStatus: { method: 'PATCH', path: '/staff/payroll/periods/{periodId}/status', query: false, body: 'json', area: 'payroll' },
  getStaffReportsAdvances: { method: 'GET', path: '/staff/reports/advances', query: true, body: 'none', area: 'staff-reports' },
  getStaffReportsLabourVsSales: { method: 'GET', path: '/staff/reports/labour-vs-sales', query: true, body: 'none', area: 'staff-reports' },
  getStaffReportsPayrollHistory: { method: 'GET', path: '/staff/reports/payroll-history', query: true, body: 'none', area: 'staff-reports' },
  getStaffRequests: { method: 'GET', path: '/staff/requests', query: true, body: 'none', area: 'requests' },
  postStaffRequests: { method: 'POST', path: '/staff/requests', query: false, body: 'json', area: 'requests' },
  patchStaffRequestsByRequestIdDecision: { method: 'PATCH', path: '/staff/requests/{requestId}/decision', query: false, body: 'json', area: 'requests' },
  getStaffRoster: { method: 'GET', path: '/staff/roster', query: true, body: 'none', area: 'schedule' },
  getStaffRosterCoverage: { method: 'GET', path: '/staff/roster/coverage', query: true, body: 'none', area: 'schedule' },
  putStaffRosterCoverage: { method: 'PUT', path: '/staff/roster/coverage', query: false, body: 'json', area: 'schedule' },
  getStaffRosterFairness: { method: 'GET', path: '/staff/roster/fairness', query: true, body: 'none', area: 'schedule' },
  getStaffRosterFairnessAudits: { method: 'GET', path: '/staff/roster/fairness/audits', query: false, body: 'none', area: 'schedule' },
  postStaffRosterPublish: { method: 'POST', path: '/staff/roster/publish', query: false, body: 'json', area: 'schedule' },
  getStaffRosterSuggestions: { method: 'GET', path: '/staff/roster/suggestions', query: true, body: 'none', area: 'schedule' },
  postStaffRosterSuggestionsDecide: { method: 'POST', path: '/staff/roster/suggestions/decide', query: false, body: 'json', area: 'schedule' },
  getStaffSchedules: { method: 'GET', path: '/staff/schedules', query: true, body: 'none', area: 'schedule' },
  postStaffSchedules: { method: 'POST', path: '/staff/schedules', query: false, body: 'json', area: 'schedule' },
  putStaffSchedulesDays: { method: 'PUT', path: '/staff/schedules/days', query: false, body: 'json', area: 'schedule' },
  deleteStaffSchedulesDays: { method: 'DELETE', path: '/staff/schedules/days', query: true, body: 'none', area: 'schedule' },
  postStaffSchedulesDaysMove: { method: 'POST', path: '/staff/schedules/days/move', query: false, body: 'json', area: 'schedule' },
  putStaffSchedulesDaysTimes: { method: 'PUT', path: '/staff/schedules/days/times', query: false, body: 'json', area: 'schedule' },
  deleteStaffSchedulesByScheduleId: { method: 'DELETE', path: '/staff/schedules/{scheduleId}', query: false, body: 'none', area: 'schedule' },
  getStaffSwaps: { method: 'GET', path: '/staff/swaps', query: true, body: 'none', area: 'requests' },
  patchStaffSwapsBySwapIdDecision: { method: 'PATCH', path: '/staff/swaps/{swapId}/decision', query: false, body: 'json', area: 'requests' },
  getStaffTeamPresence: { method: 'GET', path: '/staff/team/presence', query: true, body: 'none', area: 'team-board' },
  getStaffWorkShifts: { method: 'GET', path: '/staff/work-shifts', query: false, body: 'none', area: 'schedule' },
  postStaffWorkShifts: { method: 'POST', path: '/staff/work-shifts', query: false, body: 'json', area: 'schedule' },
  patchStaffWorkShiftsByShiftId: { method: 'PATCH', path: '/staff/work-shifts/{shiftId}', query: false, body: 'json', area: 'schedule' },
  deleteStaffWorkShiftsByShiftId: { method: 'DELETE', path: '/staff/work-shifts/{shiftId}', query: false, body: 'none', area: 'schedule' },
  getStocktakesBranchesByBranchId: { method: 'GET', path: '/stocktakes/branches/{branchId}', query: false, body: 'none', area: 'stock-counts' },
  postStocktakesBranchesByBranchId: { method: 'POST', path: '/stocktakes/branches/{branchId}', query: false, body: 'json', area: 'stock-counts' },
  getStocktakesByStocktakeId: { method: 'GET', path: '/stocktakes/{stocktakeId}', query: false, body: 'none', area: 'stock-counts' },
  postStocktakesByStocktakeIdCancel: { method: 'POST', path: '/stocktakes/{stocktakeId}/cancel', query: false, body: 'none', area: 'stock-counts' },
  postStocktakesByStocktakeIdFinalize: { method: 'POST', path: '/stocktakes/{stocktakeId}/finalize', query: false, body: 'none', area: 'stock-counts' },
  putStocktakesByStocktakeIdItems: { method: 'PUT', path: '/stocktakes/{stocktakeId}/items', query: false, body: 'json', area: 'stock-counts' },
  getStocktakesByStocktakeIdVarianceReport: { method: 'GET', path: '/stocktakes/{stocktakeId}/variance-report', query: false, body: 'none', area: 'stock-counts' },
  getTillsBranchesByBranchId: { method: 'GET', path: '/tills/branches/{branchId}', query: true, body: 'none', area: 'tills' },
  getTillsBranchesByBranchIdCurrent: { method: 'GET', path: '/tills/branches/{branchId}/current', query: true, body: 'none', area: 'tills' },
  getTillsBranchesByBranchIdOpen: { method: 'GET', path: '/tills/branches/{branchId}/open', query: false, body: 'none', area: 'tills' },
  postTillsBranchesByBranchIdOpen: { method: 'POST', path: '/tills/branches/{branchId}/open', query: false, body: 'json', area: 'tills' },
  getTillsBranchesByBranchIdOpenBillsNotice: { method: 'GET', path: '/tills/branches/{branchId}/open-bills-notice', query: false, body: 'none', area: 'tills' },
  deleteTillsByTillId: { method: 'DELETE', path: '/tills/{tillId}', query: false, body: 'none', area: 'tills' },
  postTillsByTillIdCashMovements: { method: 'POST', path: '/tills/{tillId}/cash-movements', query: false, body: 'json', area: 'tills' },
  postTillsByTillIdClose: { method: 'POST', path: '/tills/{tillId}/close', query: false, body: 'json', area: 'tills' },
  getTillsByTillIdClosePreview: { method: 'GET', path: '/tills/{tillId}/close-preview', query: false, body: 'none', area: 'tills' },
  postTillsByTillIdForceClose: { method: 'POST', path: '/tills/{tillId}/force-close', query: false, body: 'json', area: 'tills' },
  getTillsByTillIdReport: { method: 'GET', path: '/tills/{tillId}/report', query: false, body: 'none', area: 'tills' },
  getTillsByTillIdSpotViews: { method: 'GET', path: '/tills/{tillId}/spot-views', query: false, body: 'none', area: 'tills' },
  getTimezones: { method: 'GET', path: '/timezones', query: false, body: 'none', area: 'localisation' },
  postUploadsMenuItemsByItemId: { method: 'POST', path: '/uploads/menu-items/{itemId}', query: false, body: 'form', area: 'menu-studio' },
  getUsers: { method: 'GET', path: '/users', query: true, body: 'none', area: 'access' },
  postUsers: { method: 'POST', path: '/users', query: false, body: 'json', area: 'access' },
  getUsersPinSuggestion: { method: 'GET', path: '/users/pin-suggestion', query: false, body: 'none', area: 'access' },
  patchUsersByUserId: { method: 'PATCH', path: '/users/{userId}', query: false, body: 'json', area: 'access' },
  deleteUsersByUserId: { method: 'DELETE', path: '/users/{userId}', query: false, body: 'none', area: 'access' },
  getUsersByUserIdBranches: { method: 'GET', path: '/users/{userId}/branches', query: false, body: 'none', area: 'access' },
  postUsersByUserIdBranches: { method: 'POST', path: '/users/{userId}/branches', query: false, body: 'json', area: 'access' },
  deleteUsersByUserIdBranchesByBranchId: { method: 'DELETE', path: '/users/{userId}/branches/{branchId}', query: false, body: 'none', area: 'access' },
  postWhatsappLogout: { method: 'POST', path: '/whatsapp/logout', query: false, body: 'none', area: 'integrations' },
  postWhatsappPair: { method: 'POST', path: '/whatsapp/pair', query: false, body: 'none', area: 'integrations' },
  postWhatsappPause: { method: 'POST', path: '/whatsapp/pause', query: false, body: 'json', area: 'integrations' },
  getWhatsappStatus: { method: 'GET', path: '/whatsapp/status', query: false, body: 'none', area: 'integrations' },
} as const satisfies Record<string, Operation>;

export const getAddonItems = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAddonItems, [], params, undefined, signal);
export const getAddonItemsKey = (params?: QueryParams) => cacheKey(operations.getAddonItems, [], params);
export const getAddonItemsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getAddonItemsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAddonItems<T>(params, signal),
});
export const getAddonItemsCatalog = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAddonItemsCatalog, [], params, undefined, signal);
export const getAddonItemsCatalogKey = (params?: QueryParams) => cacheKey(operations.getAddonItemsCatalog, [], params);
export const getAddonItemsCatalogQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getAddonItemsCatalogKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAddonItemsCatalog<T>(params, signal),
});
export const getAiConversations = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAiConversations, [], undefined, undefined, signal);
export const getAiConversationsKey = () => cacheKey(operations.getAiConversations, [], undefined);
export const getAiConversationsQuery = <T = unknown>() => ({
  queryKey: getAiConversationsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAiConversations<T>(signal),
});
export const getAiConversationsByConversationId = <T = unknown>(conversationId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAiConversationsByConversationId, [conversationId], undefined, undefined, signal);
export const getAiConversationsByConversationIdKey = (conversationId: PathArg) => cacheKey(operations.getAiConversationsByConversationId, [conversationId], undefined);
export const getAiConversationsByConversationIdQuery = <T = unknown>(conversationId: PathArg) => ({
  queryKey: getAiConversationsByConversationIdKey(conversationId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAiConversationsByConversationId<T>(conversationId, signal),
});
export const patchAiConversationsByConversationId = <T = unknown>(conversationId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchAiConversationsByConversationId, [conversationId], undefined, undefined, signal);
export const patchAiConversationsByConversationIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => patchAiConversationsByConversationId<T>(v.path[0]),
});
export const deleteAiConversationsByConversationId = <T = unknown>(conversationId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteAiConversationsByConversationId, [conversationId], undefined, undefined, signal);
export const deleteAiConversationsByConversationIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteAiConversationsByConversationId<T>(v.path[0]),
});
export const getAssetsJobsByJobId = <T = unknown>(jobId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAssetsJobsByJobId, [jobId], undefined, undefined, signal);
export const getAssetsJobsByJobIdKey = (jobId: PathArg) => cacheKey(operations.getAssetsJobsByJobId, [jobId], undefined);
export const getAssetsJobsByJobIdQuery = <T = unknown>(jobId: PathArg) => ({
  queryKey: getAssetsJobsByJobIdKey(jobId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAssetsJobsByJobId<T>(jobId, signal),
});
export const postAuthLogin = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postAuthLogin, [], undefined, body, signal);
export const postAuthLoginMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postAuthLogin<T>(v.body),
});
export const getAuthMe = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAuthMe, [], undefined, undefined, signal);
export const getAuthMeKey = () => cacheKey(operations.getAuthMe, [], undefined);
export const getAuthMeQuery = <T = unknown>() => ({
  queryKey: getAuthMeKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthMe<T>(signal),
});
export const getAuthzExplain = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAuthzExplain, [], params, undefined, signal);
export const getAuthzExplainKey = (params?: QueryParams) => cacheKey(operations.getAuthzExplain, [], params);
export const getAuthzExplainQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getAuthzExplainKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzExplain<T>(params, signal),
});
export const getAuthzFlags = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAuthzFlags, [], params, undefined, signal);
export const getAuthzFlagsKey = (params?: QueryParams) => cacheKey(operations.getAuthzFlags, [], params);
export const getAuthzFlagsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getAuthzFlagsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzFlags<T>(params, signal),
});
export const postAuthzFlagsBulkReview = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postAuthzFlagsBulkReview, [], undefined, body, signal);
export const postAuthzFlagsBulkReviewMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postAuthzFlagsBulkReview<T>(v.body),
});
export const postAuthzFlagsByFlagIdReview = <T = unknown>(flagId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postAuthzFlagsByFlagIdReview, [flagId], undefined, undefined, signal);
export const postAuthzFlagsByFlagIdReviewMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postAuthzFlagsByFlagIdReview<T>(v.path[0]),
});
export const getAuthzMe = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAuthzMe, [], params, undefined, signal);
export const getAuthzMeKey = (params?: QueryParams) => cacheKey(operations.getAuthzMe, [], params);
export const getAuthzMeQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getAuthzMeKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzMe<T>(params, signal),
});
export const getAuthzPolicy = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAuthzPolicy, [], undefined, undefined, signal);
export const getAuthzPolicyKey = () => cacheKey(operations.getAuthzPolicy, [], undefined);
export const getAuthzPolicyQuery = <T = unknown>() => ({
  queryKey: getAuthzPolicyKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzPolicy<T>(signal),
});
export const putAuthzPolicy = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putAuthzPolicy, [], undefined, body, signal);
export const putAuthzPolicyMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putAuthzPolicy<T>(v.body),
});
export const getAuthzRoles = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAuthzRoles, [], undefined, undefined, signal);
export const getAuthzRolesKey = () => cacheKey(operations.getAuthzRoles, [], undefined);
export const getAuthzRolesQuery = <T = unknown>() => ({
  queryKey: getAuthzRolesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzRoles<T>(signal),
});
export const postAuthzRoles = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postAuthzRoles, [], undefined, body, signal);
export const postAuthzRolesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postAuthzRoles<T>(v.body),
});
export const patchAuthzRolesByRoleId = <T = unknown>(roleId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchAuthzRolesByRoleId, [roleId], undefined, body, signal);
export const patchAuthzRolesByRoleIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchAuthzRolesByRoleId<T>(v.path[0], v.body),
});
export const deleteAuthzRolesByRoleId = <T = unknown>(roleId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteAuthzRolesByRoleId, [roleId], undefined, undefined, signal);
export const deleteAuthzRolesByRoleIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteAuthzRolesByRoleId<T>(v.path[0]),
});
export const putAuthzRolesByRoleIdGrants = <T = unknown>(roleId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putAuthzRolesByRoleIdGrants, [roleId], undefined, body, signal);
export const putAuthzRolesByRoleIdGrantsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putAuthzRolesByRoleIdGrants<T>(v.path[0], v.body),
});
export const getAuthzUsersByUserId = <T = unknown>(userId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getAuthzUsersByUserId, [userId], params, undefined, signal);
export const getAuthzUsersByUserIdKey = (userId: PathArg, params?: QueryParams) => cacheKey(operations.getAuthzUsersByUserId, [userId], params);
export const getAuthzUsersByUserIdQuery = <T = unknown>(userId: PathArg, params?: QueryParams) => ({
  queryKey: getAuthzUsersByUserIdKey(userId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzUsersByUserId<T>(userId, params, signal),
});
export const putAuthzUsersByUserIdAssignments = <T = unknown>(userId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putAuthzUsersByUserIdAssignments, [userId], undefined, body, signal);
export const putAuthzUsersByUserIdAssignmentsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putAuthzUsersByUserIdAssignments<T>(v.path[0], v.body),
});
export const putAuthzUsersByUserIdOverrides = <T = unknown>(userId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putAuthzUsersByUserIdOverrides, [userId], undefined, body, signal);
export const putAuthzUsersByUserIdOverridesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putAuthzUsersByUserIdOverrides<T>(v.path[0], v.body),
});
export const getBookings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBookings, [], params, undefined, signal);
export const getBookingsKey = (params?: QueryParams) => cacheKey(operations.getBookings, [], params);
export const getBookingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBookingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBookings<T>(params, signal),
});
export const postBookings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postBookings, [], undefined, body, signal);
export const postBookingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postBookings<T>(v.body),
});
export const getBookingsAvailability = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBookingsAvailability, [], params, undefined, signal);
export const getBookingsAvailabilityKey = (params?: QueryParams) => cacheKey(operations.getBookingsAvailability, [], params);
export const getBookingsAvailabilityQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBookingsAvailabilityKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBookingsAvailability<T>(params, signal),
});
export const getBookingsSettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBookingsSettings, [], params, undefined, signal);
export const getBookingsSettingsKey = (params?: QueryParams) => cacheKey(operations.getBookingsSettings, [], params);
export const getBookingsSettingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBookingsSettingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBookingsSettings<T>(params, signal),
});
export const putBookingsSettings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putBookingsSettings, [], undefined, body, signal);
export const putBookingsSettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putBookingsSettings<T>(v.body),
});
export const patchBookingsByBookingId = <T = unknown>(bookingId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchBookingsByBookingId, [bookingId], undefined, body, signal);
export const patchBookingsByBookingIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchBookingsByBookingId<T>(v.path[0], v.body),
});
export const postBookingsByBookingIdCancel = <T = unknown>(bookingId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postBookingsByBookingIdCancel, [bookingId], undefined, body, signal);
export const postBookingsByBookingIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postBookingsByBookingIdCancel<T>(v.path[0], v.body),
});
export const postBookingsByBookingIdComplete = <T = unknown>(bookingId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postBookingsByBookingIdComplete, [bookingId], undefined, undefined, signal);
export const postBookingsByBookingIdCompleteMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postBookingsByBookingIdComplete<T>(v.path[0]),
});
export const postBookingsByBookingIdNoShow = <T = unknown>(bookingId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postBookingsByBookingIdNoShow, [bookingId], undefined, undefined, signal);
export const postBookingsByBookingIdNoShowMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postBookingsByBookingIdNoShow<T>(v.path[0]),
});
export const postBookingsByBookingIdSeat = <T = unknown>(bookingId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postBookingsByBookingIdSeat, [bookingId], undefined, body, signal);
export const postBookingsByBookingIdSeatMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postBookingsByBookingIdSeat<T>(v.path[0], v.body),
});
export const getBranchAddonOverrides = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBranchAddonOverrides, [], params, undefined, signal);
export const getBranchAddonOverridesKey = (params?: QueryParams) => cacheKey(operations.getBranchAddonOverrides, [], params);
export const getBranchAddonOverridesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBranchAddonOverridesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchAddonOverrides<T>(params, signal),
});
export const getBranchMenuOverrides = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBranchMenuOverrides, [], params, undefined, signal);
export const getBranchMenuOverridesKey = (params?: QueryParams) => cacheKey(operations.getBranchMenuOverrides, [], params);
export const getBranchMenuOverridesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBranchMenuOverridesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchMenuOverrides<T>(params, signal),
});
export const getBranchPlan = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBranchPlan, [], params, undefined, signal);
export const getBranchPlanKey = (params?: QueryParams) => cacheKey(operations.getBranchPlan, [], params);
export const getBranchPlanQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBranchPlanKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchPlan<T>(params, signal),
});
export const putBranchPlan = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putBranchPlan, [], undefined, body, signal);
export const putBranchPlanMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putBranchPlan<T>(v.body),
});
export const getBranchPlanVersions = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBranchPlanVersions, [], params, undefined, signal);
export const getBranchPlanVersionsKey = (params?: QueryParams) => cacheKey(operations.getBranchPlanVersions, [], params);
export const getBranchPlanVersionsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBranchPlanVersionsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchPlanVersions<T>(params, signal),
});
export const getBranches = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBranches, [], params, undefined, signal);
export const getBranchesKey = (params?: QueryParams) => cacheKey(operations.getBranches, [], params);
export const getBranchesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBranchesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranches<T>(params, signal),
});
export const postBranches = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postBranches, [], undefined, body, signal);
export const postBranchesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postBranches<T>(v.body),
});
export const getBranchesByBranchId = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBranchesByBranchId, [branchId], undefined, undefined, signal);
export const getBranchesByBranchIdKey = (branchId: PathArg) => cacheKey(operations.getBranchesByBranchId, [branchId], undefined);
export const getBranchesByBranchIdQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getBranchesByBranchIdKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchId<T>(branchId, signal),
});
export const patchBranchesByBranchId = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchBranchesByBranchId, [branchId], undefined, body, signal);
export const patchBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchBranchesByBranchId<T>(v.path[0], v.body),
});
export const deleteBranchesByBranchId = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteBranchesByBranchId, [branchId], undefined, undefined, signal);
export const deleteBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteBranchesByBranchId<T>(v.path[0]),
});
export const getBranchesByBranchIdBookingQr = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBranchesByBranchIdBookingQr, [branchId], params, undefined, signal);
export const getBranchesByBranchIdBookingQrKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getBranchesByBranchIdBookingQr, [branchId], params);
export const getBranchesByBranchIdBookingQrQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getBranchesByBranchIdBookingQrKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchIdBookingQr<T>(branchId, params, signal),
});
export const getBranchesByBranchIdLoyaltyQr = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBranchesByBranchIdLoyaltyQr, [branchId], params, undefined, signal);
export const getBranchesByBranchIdLoyaltyQrKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getBranchesByBranchIdLoyaltyQr, [branchId], params);
export const getBranchesByBranchIdLoyaltyQrQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getBranchesByBranchIdLoyaltyQrKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchIdLoyaltyQr<T>(branchId, params, signal),
});
export const getBranchesByBranchIdQr = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBranchesByBranchIdQr, [branchId], params, undefined, signal);
export const getBranchesByBranchIdQrKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getBranchesByBranchIdQr, [branchId], params);
export const getBranchesByBranchIdQrQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getBranchesByBranchIdQrKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchIdQr<T>(branchId, params, signal),
});
export const getBranchesByBranchIdTables = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBranchesByBranchIdTables, [branchId], undefined, undefined, signal);
export const getBranchesByBranchIdTablesKey = (branchId: PathArg) => cacheKey(operations.getBranchesByBranchIdTables, [branchId], undefined);
export const getBranchesByBranchIdTablesQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getBranchesByBranchIdTablesKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchIdTables<T>(branchId, signal),
});
export const getBranchesByBranchIdTablesByTableIdQr = <T = unknown>(branchId: PathArg, tableId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getBranchesByBranchIdTablesByTableIdQr, [branchId, tableId], params, undefined, signal);
export const getBranchesByBranchIdTablesByTableIdQrKey = (branchId: PathArg, tableId: PathArg, params?: QueryParams) => cacheKey(operations.getBranchesByBranchIdTablesByTableIdQr, [branchId, tableId], params);
export const getBranchesByBranchIdTablesByTableIdQrQuery = <T = unknown>(branchId: PathArg, tableId: PathArg, params?: QueryParams) => ({
  queryKey: getBranchesByBranchIdTablesByTableIdQrKey(branchId, tableId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchIdTablesByTableIdQr<T>(branchId, tableId, params, signal),
});
export const getCategories = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getCategories, [], params, undefined, signal);
export const getCategoriesKey = (params?: QueryParams) => cacheKey(operations.getCategories, [], params);
export const getCategoriesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getCategoriesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCategories<T>(params, signal),
});
export const postCategories = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postCategories, [], undefined, body, signal);
export const postCategoriesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postCategories<T>(v.body),
});
export const putCategoriesOrder = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putCategoriesOrder, [], undefined, body, signal);
export const putCategoriesOrderMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putCategoriesOrder<T>(v.body),
});
export const patchCategoriesByCategoryId = <T = unknown>(categoryId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchCategoriesByCategoryId, [categoryId], undefined, body, signal);
export const patchCategoriesByCategoryIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchCategoriesByCategoryId<T>(v.path[0], v.body),
});
export const deleteCategoriesByCategoryId = <T = unknown>(categoryId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteCategoriesByCategoryId, [categoryId], undefined, undefined, signal);
export const deleteCategoriesByCategoryIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteCategoriesByCategoryId<T>(v.path[0]),
});
export const getCombos = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getCombos, [], params, undefined, signal);
export const getCombosKey = (params?: QueryParams) => cacheKey(operations.getCombos, [], params);
export const getCombosQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getCombosKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCombos<T>(params, signal),
});
export const postCombos = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postCombos, [], undefined, body, signal);
export const postCombosMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postCombos<T>(v.body),
});
export const postCombosEconomics = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postCombosEconomics, [], undefined, body, signal);
export const postCombosEconomicsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postCombosEconomics<T>(v.body),
});
export const getCombosByComboId = <T = unknown>(comboId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getCombosByComboId, [comboId], params, undefined, signal);
export const getCombosByComboIdKey = (comboId: PathArg, params?: QueryParams) => cacheKey(operations.getCombosByComboId, [comboId], params);
export const getCombosByComboIdQuery = <T = unknown>(comboId: PathArg, params?: QueryParams) => ({
  queryKey: getCombosByComboIdKey(comboId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCombosByComboId<T>(comboId, params, signal),
});
export const putCombosByComboId = <T = unknown>(comboId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putCombosByComboId, [comboId], undefined, body, signal);
export const putCombosByComboIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putCombosByComboId<T>(v.path[0], v.body),
});
export const getCostingAddonItems = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getCostingAddonItems, [], params, undefined, signal);
export const getCostingAddonItemsKey = (params?: QueryParams) => cacheKey(operations.getCostingAddonItems, [], params);
export const getCostingAddonItemsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getCostingAddonItemsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCostingAddonItems<T>(params, signal),
});
export const getCostingCatalog = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getCostingCatalog, [], params, undefined, signal);
export const getCostingCatalogKey = (params?: QueryParams) => cacheKey(operations.getCostingCatalog, [], params);
export const getCostingCatalogQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getCostingCatalogKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCostingCatalog<T>(params, signal),
});
export const getCustomers = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getCustomers, [], params, undefined, signal);
export const getCustomersKey = (params?: QueryParams) => cacheKey(operations.getCustomers, [], params);
export const getCustomersQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getCustomersKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCustomers<T>(params, signal),
});
export const postCustomers = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postCustomers, [], undefined, body, signal);
export const postCustomersMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postCustomers<T>(v.body),
});
export const getCustomersByCustomerId = <T = unknown>(customerId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getCustomersByCustomerId, [customerId], undefined, undefined, signal);
export const getCustomersByCustomerIdKey = (customerId: PathArg) => cacheKey(operations.getCustomersByCustomerId, [customerId], undefined);
export const getCustomersByCustomerIdQuery = <T = unknown>(customerId: PathArg) => ({
  queryKey: getCustomersByCustomerIdKey(customerId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCustomersByCustomerId<T>(customerId, signal),
});
export const patchCustomersByCustomerId = <T = unknown>(customerId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchCustomersByCustomerId, [customerId], undefined, body, signal);
export const patchCustomersByCustomerIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchCustomersByCustomerId<T>(v.path[0], v.body),
});
export const getCustomersByCustomerIdAddresses = <T = unknown>(customerId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getCustomersByCustomerIdAddresses, [customerId], undefined, undefined, signal);
export const getCustomersByCustomerIdAddressesKey = (customerId: PathArg) => cacheKey(operations.getCustomersByCustomerIdAddresses, [customerId], undefined);
export const getCustomersByCustomerIdAddressesQuery = <T = unknown>(customerId: PathArg) => ({
  queryKey: getCustomersByCustomerIdAddressesKey(customerId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCustomersByCustomerIdAddresses<T>(customerId, signal),
});
export const getCustomersByCustomerIdBookings = <T = unknown>(customerId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getCustomersByCustomerIdBookings, [customerId], params, undefined, signal);
export const getCustomersByCustomerIdBookingsKey = (customerId: PathArg, params?: QueryParams) => cacheKey(operations.getCustomersByCustomerIdBookings, [customerId], params);
export const getCustomersByCustomerIdBookingsQuery = <T = unknown>(customerId: PathArg, params?: QueryParams) => ({
  queryKey: getCustomersByCustomerIdBookingsKey(customerId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCustomersByCustomerIdBookings<T>(customerId, params, signal),
});
export const postCustomersByCustomerIdErase = <T = unknown>(customerId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postCustomersByCustomerIdErase, [customerId], undefined, undefined, signal);
export const postCustomersByCustomerIdEraseMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postCustomersByCustomerIdErase<T>(v.path[0]),
});
export const postCustomersByCustomerIdMerge = <T = unknown>(customerId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postCustomersByCustomerIdMerge, [customerId], undefined, body, signal);
export const postCustomersByCustomerIdMergeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postCustomersByCustomerIdMerge<T>(v.path[0], v.body),
});
export const getDeals = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getDeals, [], params, undefined, signal);
export const getDealsKey = (params?: QueryParams) => cacheKey(operations.getDeals, [], params);
export const getDealsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDealsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDeals<T>(params, signal),
});
export const postDeals = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postDeals, [], undefined, body, signal);
export const postDealsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postDeals<T>(v.body),
});
export const putDealsByDealId = <T = unknown>(dealId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putDealsByDealId, [dealId], undefined, body, signal);
export const putDealsByDealIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putDealsByDealId<T>(v.path[0], v.body),
});
export const deleteDealsByDealId = <T = unknown>(dealId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteDealsByDealId, [dealId], undefined, undefined, signal);
export const deleteDealsByDealIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteDealsByDealId<T>(v.path[0]),
});
export const putDealsByDealIdBranchesByBranchId = <T = unknown>(dealId: PathArg, branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putDealsByDealIdBranchesByBranchId, [dealId, branchId], undefined, body, signal);
export const putDealsByDealIdBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => putDealsByDealIdBranchesByBranchId<T>(v.path[0], v.path[1], v.body),
});
export const deleteDealsByDealIdBranchesByBranchId = <T = unknown>(dealId: PathArg, branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteDealsByDealIdBranchesByBranchId, [dealId, branchId], undefined, undefined, signal);
export const deleteDealsByDealIdBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg] }) => deleteDealsByDealIdBranchesByBranchId<T>(v.path[0], v.path[1]),
});
export const getDeliveryOrdersByDeliveryOrderId = <T = unknown>(deliveryOrderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getDeliveryOrdersByDeliveryOrderId, [deliveryOrderId], undefined, undefined, signal);
export const getDeliveryOrdersByDeliveryOrderIdKey = (deliveryOrderId: PathArg) => cacheKey(operations.getDeliveryOrdersByDeliveryOrderId, [deliveryOrderId], undefined);
export const getDeliveryOrdersByDeliveryOrderIdQuery = <T = unknown>(deliveryOrderId: PathArg) => ({
  queryKey: getDeliveryOrdersByDeliveryOrderIdKey(deliveryOrderId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDeliveryOrdersByDeliveryOrderId<T>(deliveryOrderId, signal),
});
export const getDeliveryChannelAddonOverrides = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getDeliveryChannelAddonOverrides, [], params, undefined, signal);
export const getDeliveryChannelAddonOverridesKey = (params?: QueryParams) => cacheKey(operations.getDeliveryChannelAddonOverrides, [], params);
export const getDeliveryChannelAddonOverridesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDeliveryChannelAddonOverridesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDeliveryChannelAddonOverrides<T>(params, signal),
});
export const getDeliverySettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getDeliverySettings, [], params, undefined, signal);
export const getDeliverySettingsKey = (params?: QueryParams) => cacheKey(operations.getDeliverySettings, [], params);
export const getDeliverySettingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDeliverySettingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDeliverySettings<T>(params, signal),
});
export const putDeliverySettings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putDeliverySettings, [], undefined, body, signal);
export const putDeliverySettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putDeliverySettings<T>(v.body),
});
export const getDeliveryZones = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getDeliveryZones, [], params, undefined, signal);
export const getDeliveryZonesKey = (params?: QueryParams) => cacheKey(operations.getDeliveryZones, [], params);
export const getDeliveryZonesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDeliveryZonesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDeliveryZones<T>(params, signal),
});
export const postDeliveryZones = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postDeliveryZones, [], undefined, body, signal);
export const postDeliveryZonesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postDeliveryZones<T>(v.body),
});
export const patchDeliveryZonesByZoneId = <T = unknown>(zoneId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchDeliveryZonesByZoneId, [zoneId], undefined, body, signal);
export const patchDeliveryZonesByZoneIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchDeliveryZonesByZoneId<T>(v.path[0], v.body),
});
export const deleteDeliveryZonesByZoneId = <T = unknown>(zoneId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteDeliveryZonesByZoneId, [zoneId], params, undefined, signal);
export const deleteDeliveryZonesByZoneIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; params?: QueryParams }) => deleteDeliveryZonesByZoneId<T>(v.path[0], v.params),
});
export const getDevices = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getDevices, [], params, undefined, signal);
export const getDevicesKey = (params?: QueryParams) => cacheKey(operations.getDevices, [], params);
export const getDevicesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDevicesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDevices<T>(params, signal),
});
export const getDevicesActivationCodes = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getDevicesActivationCodes, [], params, undefined, signal);
export const getDevicesActivationCodesKey = (params?: QueryParams) => cacheKey(operations.getDevicesActivationCodes, [], params);
export const getDevicesActivationCodesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDevicesActivationCodesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDevicesActivationCodes<T>(params, signal),
});
export const postDevicesActivationCodes = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postDevicesActivationCodes, [], undefined, body, signal);
export const postDevicesActivationCodesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postDevicesActivationCodes<T>(v.body),
});
export const postDevicesActivationCodesByCodeIdRevoke = <T = unknown>(codeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postDevicesActivationCodesByCodeIdRevoke, [codeId], undefined, undefined, signal);
export const postDevicesActivationCodesByCodeIdRevokeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postDevicesActivationCodesByCodeIdRevoke<T>(v.path[0]),
});
export const getDevicesClientVersions = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getDevicesClientVersions, [], params, undefined, signal);
export const getDevicesClientVersionsKey = (params?: QueryParams) => cacheKey(operations.getDevicesClientVersions, [], params);
export const getDevicesClientVersionsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDevicesClientVersionsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDevicesClientVersions<T>(params, signal),
});
export const patchDevicesByDeviceId = <T = unknown>(deviceId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchDevicesByDeviceId, [deviceId], undefined, body, signal);
export const patchDevicesByDeviceIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchDevicesByDeviceId<T>(v.path[0], v.body),
});
export const getDiscounts = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getDiscounts, [], params, undefined, signal);
export const getDiscountsKey = (params?: QueryParams) => cacheKey(operations.getDiscounts, [], params);
export const getDiscountsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDiscountsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDiscounts<T>(params, signal),
});
export const postDiscounts = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postDiscounts, [], undefined, body, signal);
export const postDiscountsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postDiscounts<T>(v.body),
});
export const patchDiscountsByDiscountId = <T = unknown>(discountId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchDiscountsByDiscountId, [discountId], undefined, body, signal);
export const patchDiscountsByDiscountIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchDiscountsByDiscountId<T>(v.path[0], v.body),
});
export const deleteDiscountsByDiscountId = <T = unknown>(discountId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteDiscountsByDiscountId, [discountId], undefined, undefined, signal);
export const deleteDiscountsByDiscountIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteDiscountsByDiscountId<T>(v.path[0]),
});
export const putFloorLayout = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putFloorLayout, [], undefined, body, signal);
export const putFloorLayoutMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putFloorLayout<T>(v.body),
});
export const getFloorSections = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getFloorSections, [], params, undefined, signal);
export const getFloorSectionsKey = (params?: QueryParams) => cacheKey(operations.getFloorSections, [], params);
export const getFloorSectionsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getFloorSectionsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getFloorSections<T>(params, signal),
});
export const postFloorSections = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postFloorSections, [], undefined, body, signal);
export const postFloorSectionsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postFloorSections<T>(v.body),
});
export const patchFloorSectionsBySectionId = <T = unknown>(sectionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchFloorSectionsBySectionId, [sectionId], undefined, body, signal);
export const patchFloorSectionsBySectionIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchFloorSectionsBySectionId<T>(v.path[0], v.body),
});
export const deleteFloorSectionsBySectionId = <T = unknown>(sectionId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteFloorSectionsBySectionId, [sectionId], undefined, undefined, signal);
export const deleteFloorSectionsBySectionIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteFloorSectionsBySectionId<T>(v.path[0]),
});
export const getFloorTables = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getFloorTables, [], params, undefined, signal);
export const getFloorTablesKey = (params?: QueryParams) => cacheKey(operations.getFloorTables, [], params);
export const getFloorTablesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getFloorTablesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getFloorTables<T>(params, signal),
});
export const postFloorTables = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postFloorTables, [], undefined, body, signal);
export const postFloorTablesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postFloorTables<T>(v.body),
});
export const patchFloorTablesByTableId = <T = unknown>(tableId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchFloorTablesByTableId, [tableId], undefined, body, signal);
export const patchFloorTablesByTableIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchFloorTablesByTableId<T>(v.path[0], v.body),
});
export const deleteFloorTablesByTableId = <T = unknown>(tableId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteFloorTablesByTableId, [tableId], undefined, undefined, signal);
export const deleteFloorTablesByTableIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteFloorTablesByTableId<T>(v.path[0]),
});
export const getFloorTablesByTableIdHistory = <T = unknown>(tableId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getFloorTablesByTableIdHistory, [tableId], params, undefined, signal);
export const getFloorTablesByTableIdHistoryKey = (tableId: PathArg, params?: QueryParams) => cacheKey(operations.getFloorTablesByTableIdHistory, [tableId], params);
export const getFloorTablesByTableIdHistoryQuery = <T = unknown>(tableId: PathArg, params?: QueryParams) => ({
  queryKey: getFloorTablesByTableIdHistoryKey(tableId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getFloorTablesByTableIdHistory<T>(tableId, params, signal),
});
export const getFloorTransfers = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getFloorTransfers, [], params, undefined, signal);
export const getFloorTransfersKey = (params?: QueryParams) => cacheKey(operations.getFloorTransfers, [], params);
export const getFloorTransfersQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getFloorTransfersKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getFloorTransfers<T>(params, signal),
});
export const postFloorTransfersByTransferIdCancel = <T = unknown>(transferId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postFloorTransfersByTransferIdCancel, [transferId], undefined, undefined, signal);
export const postFloorTransfersByTransferIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postFloorTransfersByTransferIdCancel<T>(v.path[0]),
});
export const postFloorTransfersByTransferIdFulfill = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postFloorTransfersByTransferIdFulfill, [transferId], undefined, body, signal);
export const postFloorTransfersByTransferIdFulfillMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postFloorTransfersByTransferIdFulfill<T>(v.path[0], v.body),
});
export const getInsightsBranchesByBranchIdMarginWatch = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInsightsBranchesByBranchIdMarginWatch, [branchId], params, undefined, signal);
export const getInsightsBranchesByBranchIdMarginWatchKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getInsightsBranchesByBranchIdMarginWatch, [branchId], params);
export const getInsightsBranchesByBranchIdMarginWatchQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getInsightsBranchesByBranchIdMarginWatchKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInsightsBranchesByBranchIdMarginWatch<T>(branchId, params, signal),
});
export const getInsightsBranchesByBranchIdMenuMargin = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInsightsBranchesByBranchIdMenuMargin, [branchId], params, undefined, signal);
export const getInsightsBranchesByBranchIdMenuMarginKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getInsightsBranchesByBranchIdMenuMargin, [branchId], params);
export const getInsightsBranchesByBranchIdMenuMarginQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getInsightsBranchesByBranchIdMenuMarginKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInsightsBranchesByBranchIdMenuMargin<T>(branchId, params, signal),
});
export const getInsightsBranchesByBranchIdRepricing = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInsightsBranchesByBranchIdRepricing, [branchId], undefined, undefined, signal);
export const getInsightsBranchesByBranchIdRepricingKey = (branchId: PathArg) => cacheKey(operations.getInsightsBranchesByBranchIdRepricing, [branchId], undefined);
export const getInsightsBranchesByBranchIdRepricingQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getInsightsBranchesByBranchIdRepricingKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInsightsBranchesByBranchIdRepricing<T>(branchId, signal),
});
export const getInsightsDecisions = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInsightsDecisions, [], params, undefined, signal);
export const getInsightsDecisionsKey = (params?: QueryParams) => cacheKey(operations.getInsightsDecisions, [], params);
export const getInsightsDecisionsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getInsightsDecisionsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInsightsDecisions<T>(params, signal),
});
export const postInsightsDecisions = <T = unknown>(params: QueryParams | undefined, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postInsightsDecisions, [], params, body, signal);
export const postInsightsDecisionsMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams; body: unknown }) => postInsightsDecisions<T>(v.params, v.body),
});
export const getInsightsMarginTarget = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInsightsMarginTarget, [], params, undefined, signal);
export const getInsightsMarginTargetKey = (params?: QueryParams) => cacheKey(operations.getInsightsMarginTarget, [], params);
export const getInsightsMarginTargetQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getInsightsMarginTargetKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInsightsMarginTarget<T>(params, signal),
});
export const putInsightsMarginTarget = <T = unknown>(params: QueryParams | undefined, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putInsightsMarginTarget, [], params, body, signal);
export const putInsightsMarginTargetMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams; body: unknown }) => putInsightsMarginTarget<T>(v.params, v.body),
});
export const getIntegrationsCredentials = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getIntegrationsCredentials, [], undefined, undefined, signal);
export const getIntegrationsCredentialsKey = () => cacheKey(operations.getIntegrationsCredentials, [], undefined);
export const getIntegrationsCredentialsQuery = <T = unknown>() => ({
  queryKey: getIntegrationsCredentialsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getIntegrationsCredentials<T>(signal),
});
export const postIntegrationsCredentials = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postIntegrationsCredentials, [], undefined, body, signal);
export const postIntegrationsCredentialsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postIntegrationsCredentials<T>(v.body),
});
export const deleteIntegrationsCredentialsByCredentialId = <T = unknown>(credentialId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteIntegrationsCredentialsByCredentialId, [credentialId], undefined, undefined, signal);
export const deleteIntegrationsCredentialsByCredentialIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteIntegrationsCredentialsByCredentialId<T>(v.path[0]),
});
export const postIntegrationsCredentialsByCredentialIdRotate = <T = unknown>(credentialId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postIntegrationsCredentialsByCredentialIdRotate, [credentialId], undefined, undefined, signal);
export const postIntegrationsCredentialsByCredentialIdRotateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postIntegrationsCredentialsByCredentialIdRotate<T>(v.path[0]),
});
export const getInventoryBranchesByBranchIdMovements = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInventoryBranchesByBranchIdMovements, [branchId], params, undefined, signal);
export const getInventoryBranchesByBranchIdMovementsKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getInventoryBranchesByBranchIdMovements, [branchId], params);
export const getInventoryBranchesByBranchIdMovementsQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getInventoryBranchesByBranchIdMovementsKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryBranchesByBranchIdMovements<T>(branchId, params, signal),
});
export const getInventoryBranchesByBranchIdStock = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInventoryBranchesByBranchIdStock, [branchId], undefined, undefined, signal);
export const getInventoryBranchesByBranchIdStockKey = (branchId: PathArg) => cacheKey(operations.getInventoryBranchesByBranchIdStock, [branchId], undefined);
export const getInventoryBranchesByBranchIdStockQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getInventoryBranchesByBranchIdStockKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryBranchesByBranchIdStock<T>(branchId, signal),
});
export const putInventoryBranchesByBranchIdStockByIngredientIdPar = <T = unknown>(branchId: PathArg, ingredientId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putInventoryBranchesByBranchIdStockByIngredientIdPar, [branchId, ingredientId], undefined, body, signal);
export const putInventoryBranchesByBranchIdStockByIngredientIdParMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => putInventoryBranchesByBranchIdStockByIngredientIdPar<T>(v.path[0], v.path[1], v.body),
});
export const getInventoryBranchesByBranchIdTransfers = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInventoryBranchesByBranchIdTransfers, [branchId], params, undefined, signal);
export const getInventoryBranchesByBranchIdTransfersKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getInventoryBranchesByBranchIdTransfers, [branchId], params);
export const getInventoryBranchesByBranchIdTransfersQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getInventoryBranchesByBranchIdTransfersKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryBranchesByBranchIdTransfers<T>(branchId, params, signal),
});
export const getInventoryBranchesByBranchIdWaste = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInventoryBranchesByBranchIdWaste, [branchId], params, undefined, signal);
export const getInventoryBranchesByBranchIdWasteKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getInventoryBranchesByBranchIdWaste, [branchId], params);
export const getInventoryBranchesByBranchIdWasteQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getInventoryBranchesByBranchIdWasteKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryBranchesByBranchIdWaste<T>(branchId, params, signal),
});
export const postInventoryBranchesByBranchIdWaste = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postInventoryBranchesByBranchIdWaste, [branchId], undefined, body, signal);
export const postInventoryBranchesByBranchIdWasteMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryBranchesByBranchIdWaste<T>(v.path[0], v.body),
});
export const getInventoryOrgsByOrgIdCatalog = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInventoryOrgsByOrgIdCatalog, [orgId], undefined, undefined, signal);
export const getInventoryOrgsByOrgIdCatalogKey = (orgId: PathArg) => cacheKey(operations.getInventoryOrgsByOrgIdCatalog, [orgId], undefined);
export const getInventoryOrgsByOrgIdCatalogQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getInventoryOrgsByOrgIdCatalogKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryOrgsByOrgIdCatalog<T>(orgId, signal),
});
export const postInventoryOrgsByOrgIdCatalog = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postInventoryOrgsByOrgIdCatalog, [orgId], undefined, body, signal);
export const postInventoryOrgsByOrgIdCatalogMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryOrgsByOrgIdCatalog<T>(v.path[0], v.body),
});
export const patchInventoryOrgsByOrgIdCatalogByIngredientId = <T = unknown>(orgId: PathArg, ingredientId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchInventoryOrgsByOrgIdCatalogByIngredientId, [orgId, ingredientId], undefined, body, signal);
export const patchInventoryOrgsByOrgIdCatalogByIngredientIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => patchInventoryOrgsByOrgIdCatalogByIngredientId<T>(v.path[0], v.path[1], v.body),
});
export const getInventoryOrgsByOrgIdCategories = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInventoryOrgsByOrgIdCategories, [orgId], undefined, undefined, signal);
export const getInventoryOrgsByOrgIdCategoriesKey = (orgId: PathArg) => cacheKey(operations.getInventoryOrgsByOrgIdCategories, [orgId], undefined);
export const getInventoryOrgsByOrgIdCategoriesQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getInventoryOrgsByOrgIdCategoriesKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryOrgsByOrgIdCategories<T>(orgId, signal),
});
export const postInventoryOrgsByOrgIdCategories = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postInventoryOrgsByOrgIdCategories, [orgId], undefined, body, signal);
export const postInventoryOrgsByOrgIdCategoriesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryOrgsByOrgIdCategories<T>(v.path[0], v.body),
});
export const patchInventoryOrgsByOrgIdCategoriesByCategoryId = <T = unknown>(orgId: PathArg, categoryId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchInventoryOrgsByOrgIdCategoriesByCategoryId, [orgId, categoryId], undefined, body, signal);
export const patchInventoryOrgsByOrgIdCategoriesByCategoryIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => patchInventoryOrgsByOrgIdCategoriesByCategoryId<T>(v.path[0], v.path[1], v.body),
});
export const deleteInventoryOrgsByOrgIdCategoriesByCategoryId = <T = unknown>(orgId: PathArg, categoryId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteInventoryOrgsByOrgIdCategoriesByCategoryId, [orgId, categoryId], params, undefined, signal);
export const deleteInventoryOrgsByOrgIdCategoriesByCategoryIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; params?: QueryParams }) => deleteInventoryOrgsByOrgIdCategoriesByCategoryId<T>(v.path[0], v.path[1], v.params),
});
export const getInventoryOrgsByOrgIdSettings = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInventoryOrgsByOrgIdSettings, [orgId], undefined, undefined, signal);
export const getInventoryOrgsByOrgIdSettingsKey = (orgId: PathArg) => cacheKey(operations.getInventoryOrgsByOrgIdSettings, [orgId], undefined);
export const getInventoryOrgsByOrgIdSettingsQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getInventoryOrgsByOrgIdSettingsKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryOrgsByOrgIdSettings<T>(orgId, signal),
});
export const putInventoryOrgsByOrgIdSettings = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putInventoryOrgsByOrgIdSettings, [orgId], undefined, body, signal);
export const putInventoryOrgsByOrgIdSettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putInventoryOrgsByOrgIdSettings<T>(v.path[0], v.body),
});
export const getInventoryOrgsByOrgIdTransferDifferences = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInventoryOrgsByOrgIdTransferDifferences, [orgId], params, undefined, signal);
export const getInventoryOrgsByOrgIdTransferDifferencesKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getInventoryOrgsByOrgIdTransferDifferences, [orgId], params);
export const getInventoryOrgsByOrgIdTransferDifferencesQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getInventoryOrgsByOrgIdTransferDifferencesKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryOrgsByOrgIdTransferDifferences<T>(orgId, params, signal),
});
export const getInventoryOrgsByOrgIdTransferLocations = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInventoryOrgsByOrgIdTransferLocations, [orgId], undefined, undefined, signal);
export const getInventoryOrgsByOrgIdTransferLocationsKey = (orgId: PathArg) => cacheKey(operations.getInventoryOrgsByOrgIdTransferLocations, [orgId], undefined);
export const getInventoryOrgsByOrgIdTransferLocationsQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getInventoryOrgsByOrgIdTransferLocationsKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryOrgsByOrgIdTransferLocations<T>(orgId, signal),
});
export const postInventoryTransfers = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postInventoryTransfers, [], undefined, body, signal);
export const postInventoryTransfersMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postInventoryTransfers<T>(v.body),
});
export const patchInventoryTransfersByTransferId = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchInventoryTransfersByTransferId, [transferId], undefined, body, signal);
export const patchInventoryTransfersByTransferIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchInventoryTransfersByTransferId<T>(v.path[0], v.body),
});
export const postInventoryTransfersByTransferIdAccept = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postInventoryTransfersByTransferIdAccept, [transferId], undefined, body, signal);
export const postInventoryTransfersByTransferIdAcceptMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryTransfersByTransferIdAccept<T>(v.path[0], v.body),
});
export const postInventoryTransfersByTransferIdCancel = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postInventoryTransfersByTransferIdCancel, [transferId], undefined, body, signal);
export const postInventoryTransfersByTransferIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryTransfersByTransferIdCancel<T>(v.path[0], v.body),
});
export const postInventoryTransfersByTransferIdDecline = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postInventoryTransfersByTransferIdDecline, [transferId], undefined, body, signal);
export const postInventoryTransfersByTransferIdDeclineMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryTransfersByTransferIdDecline<T>(v.path[0], v.body),
});
export const postInventoryTransfersByTransferIdDispatch = <T = unknown>(transferId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postInventoryTransfersByTransferIdDispatch, [transferId], undefined, undefined, signal);
export const postInventoryTransfersByTransferIdDispatchMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postInventoryTransfersByTransferIdDispatch<T>(v.path[0]),
});
export const postInventoryTransfersByTransferIdReceive = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postInventoryTransfersByTransferIdReceive, [transferId], undefined, body, signal);
export const postInventoryTransfersByTransferIdReceiveMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryTransfersByTransferIdReceive<T>(v.path[0], v.body),
});
export const getInventoryWarehousesByWarehouseIdReplenishment = <T = unknown>(warehouseId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getInventoryWarehousesByWarehouseIdReplenishment, [warehouseId], params, undefined, signal);
export const getInventoryWarehousesByWarehouseIdReplenishmentKey = (warehouseId: PathArg, params?: QueryParams) => cacheKey(operations.getInventoryWarehousesByWarehouseIdReplenishment, [warehouseId], params);
export const getInventoryWarehousesByWarehouseIdReplenishmentQuery = <T = unknown>(warehouseId: PathArg, params?: QueryParams) => ({
  queryKey: getInventoryWarehousesByWarehouseIdReplenishmentKey(warehouseId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryWarehousesByWarehouseIdReplenishment<T>(warehouseId, params, signal),
});
export const getKitchenRoutes = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getKitchenRoutes, [], params, undefined, signal);
export const getKitchenRoutesKey = (params?: QueryParams) => cacheKey(operations.getKitchenRoutes, [], params);
export const getKitchenRoutesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getKitchenRoutesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getKitchenRoutes<T>(params, signal),
});
export const putKitchenRoutesCategory = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putKitchenRoutesCategory, [], undefined, body, signal);
export const putKitchenRoutesCategoryMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putKitchenRoutesCategory<T>(v.body),
});
export const deleteKitchenRoutesCategory = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteKitchenRoutesCategory, [], params, undefined, signal);
export const deleteKitchenRoutesCategoryMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams }) => deleteKitchenRoutesCategory<T>(v.params),
});
export const putKitchenRoutesItem = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putKitchenRoutesItem, [], undefined, body, signal);
export const putKitchenRoutesItemMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putKitchenRoutesItem<T>(v.body),
});
export const deleteKitchenRoutesItem = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteKitchenRoutesItem, [], params, undefined, signal);
export const deleteKitchenRoutesItemMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams }) => deleteKitchenRoutesItem<T>(v.params),
});
export const getKitchenRoutingMode = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getKitchenRoutingMode, [], params, undefined, signal);
export const getKitchenRoutingModeKey = (params?: QueryParams) => cacheKey(operations.getKitchenRoutingMode, [], params);
export const getKitchenRoutingModeQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getKitchenRoutingModeKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getKitchenRoutingMode<T>(params, signal),
});
export const putKitchenRoutingMode = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putKitchenRoutingMode, [], undefined, body, signal);
export const putKitchenRoutingModeMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putKitchenRoutingMode<T>(v.body),
});
export const getKitchenStations = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getKitchenStations, [], params, undefined, signal);
export const getKitchenStationsKey = (params?: QueryParams) => cacheKey(operations.getKitchenStations, [], params);
export const getKitchenStationsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getKitchenStationsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getKitchenStations<T>(params, signal),
});
export const postKitchenStations = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postKitchenStations, [], undefined, body, signal);
export const postKitchenStationsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postKitchenStations<T>(v.body),
});
export const patchKitchenStationsByStationId = <T = unknown>(stationId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchKitchenStationsByStationId, [stationId], undefined, body, signal);
export const patchKitchenStationsByStationIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchKitchenStationsByStationId<T>(v.path[0], v.body),
});
export const deleteKitchenStationsByStationId = <T = unknown>(stationId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteKitchenStationsByStationId, [stationId], undefined, undefined, signal);
export const deleteKitchenStationsByStationIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteKitchenStationsByStationId<T>(v.path[0]),
});
export const postLoyaltyAdjust = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postLoyaltyAdjust, [], undefined, body, signal);
export const postLoyaltyAdjustMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postLoyaltyAdjust<T>(v.body),
});
export const getLoyaltyAnalytics = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getLoyaltyAnalytics, [], params, undefined, signal);
export const getLoyaltyAnalyticsKey = (params?: QueryParams) => cacheKey(operations.getLoyaltyAnalytics, [], params);
export const getLoyaltyAnalyticsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyAnalyticsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyAnalytics<T>(params, signal),
});
export const getLoyaltyBehavior = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getLoyaltyBehavior, [], params, undefined, signal);
export const getLoyaltyBehaviorKey = (params?: QueryParams) => cacheKey(operations.getLoyaltyBehavior, [], params);
export const getLoyaltyBehaviorQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyBehaviorKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyBehavior<T>(params, signal),
});
export const postLoyaltyBirthdayPreview = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postLoyaltyBirthdayPreview, [], undefined, body, signal);
export const postLoyaltyBirthdayPreviewMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postLoyaltyBirthdayPreview<T>(v.body),
});
export const getLoyaltyCampaignEffectiveness = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getLoyaltyCampaignEffectiveness, [], params, undefined, signal);
export const getLoyaltyCampaignEffectivenessKey = (params?: QueryParams) => cacheKey(operations.getLoyaltyCampaignEffectiveness, [], params);
export const getLoyaltyCampaignEffectivenessQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyCampaignEffectivenessKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyCampaignEffectiveness<T>(params, signal),
});
export const getLoyaltyEarningItems = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getLoyaltyEarningItems, [], params, undefined, signal);
export const getLoyaltyEarningItemsKey = (params?: QueryParams) => cacheKey(operations.getLoyaltyEarningItems, [], params);
export const getLoyaltyEarningItemsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyEarningItemsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyEarningItems<T>(params, signal),
});
export const putLoyaltyEarningItems = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putLoyaltyEarningItems, [], undefined, body, signal);
export const putLoyaltyEarningItemsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putLoyaltyEarningItems<T>(v.body),
});
export const getLoyaltyLiabilityTrend = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getLoyaltyLiabilityTrend, [], params, undefined, signal);
export const getLoyaltyLiabilityTrendKey = (params?: QueryParams) => cacheKey(operations.getLoyaltyLiabilityTrend, [], params);
export const getLoyaltyLiabilityTrendQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyLiabilityTrendKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyLiabilityTrend<T>(params, signal),
});
export const getLoyaltyMembers = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getLoyaltyMembers, [], params, undefined, signal);
export const getLoyaltyMembersKey = (params?: QueryParams) => cacheKey(operations.getLoyaltyMembers, [], params);
export const getLoyaltyMembersQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyMembersKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyMembers<T>(params, signal),
});
export const getLoyaltyMembersByMemberId = <T = unknown>(memberId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getLoyaltyMembersByMemberId, [memberId], params, undefined, signal);
export const getLoyaltyMembersByMemberIdKey = (memberId: PathArg, params?: QueryParams) => cacheKey(operations.getLoyaltyMembersByMemberId, [memberId], params);
export const getLoyaltyMembersByMemberIdQuery = <T = unknown>(memberId: PathArg, params?: QueryParams) => ({
  queryKey: getLoyaltyMembersByMemberIdKey(memberId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyMembersByMemberId<T>(memberId, params, signal),
});
export const deleteLoyaltyMembersByMemberId = <T = unknown>(memberId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteLoyaltyMembersByMemberId, [memberId], undefined, undefined, signal);
export const deleteLoyaltyMembersByMemberIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteLoyaltyMembersByMemberId<T>(v.path[0]),
});
export const getLoyaltyMembersByMemberIdGoogleObject = <T = unknown>(memberId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getLoyaltyMembersByMemberIdGoogleObject, [memberId], undefined, undefined, signal);
export const getLoyaltyMembersByMemberIdGoogleObjectKey = (memberId: PathArg) => cacheKey(operations.getLoyaltyMembersByMemberIdGoogleObject, [memberId], undefined);
export const getLoyaltyMembersByMemberIdGoogleObjectQuery = <T = unknown>(memberId: PathArg) => ({
  queryKey: getLoyaltyMembersByMemberIdGoogleObjectKey(memberId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyMembersByMemberIdGoogleObject<T>(memberId, signal),
});
export const postLoyaltyMembersByMemberIdGoogleRefresh = <T = unknown>(memberId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postLoyaltyMembersByMemberIdGoogleRefresh, [memberId], undefined, undefined, signal);
export const postLoyaltyMembersByMemberIdGoogleRefreshMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postLoyaltyMembersByMemberIdGoogleRefresh<T>(v.path[0]),
});
export const getLoyaltyRewardItems = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getLoyaltyRewardItems, [], params, undefined, signal);
export const getLoyaltyRewardItemsKey = (params?: QueryParams) => cacheKey(operations.getLoyaltyRewardItems, [], params);
export const getLoyaltyRewardItemsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyRewardItemsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyRewardItems<T>(params, signal),
});
export const putLoyaltyRewardItems = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putLoyaltyRewardItems, [], undefined, body, signal);
export const putLoyaltyRewardItemsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putLoyaltyRewardItems<T>(v.body),
});
export const getLoyaltySettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getLoyaltySettings, [], params, undefined, signal);
export const getLoyaltySettingsKey = (params?: QueryParams) => cacheKey(operations.getLoyaltySettings, [], params);
export const getLoyaltySettingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltySettingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltySettings<T>(params, signal),
});
export const putLoyaltySettings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putLoyaltySettings, [], undefined, body, signal);
export const putLoyaltySettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putLoyaltySettings<T>(v.body),
});
export const deleteLoyaltySettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteLoyaltySettings, [], params, undefined, signal);
export const deleteLoyaltySettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams }) => deleteLoyaltySettings<T>(v.params),
});
export const getLoyaltyWalletStatus = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getLoyaltyWalletStatus, [], params, undefined, signal);
export const getLoyaltyWalletStatusKey = (params?: QueryParams) => cacheKey(operations.getLoyaltyWalletStatus, [], params);
export const getLoyaltyWalletStatusQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyWalletStatusKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyWalletStatus<T>(params, signal),
});
export const putMenuItemSizesBySizeIdBase = <T = unknown>(sizeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putMenuItemSizesBySizeIdBase, [sizeId], undefined, body, signal);
export const putMenuItemSizesBySizeIdBaseMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemSizesBySizeIdBase<T>(v.path[0], v.body),
});
export const putMenuItemSizesBySizeIdRecipe = <T = unknown>(sizeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putMenuItemSizesBySizeIdRecipe, [sizeId], undefined, body, signal);
export const putMenuItemSizesBySizeIdRecipeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemSizesBySizeIdRecipe<T>(v.path[0], v.body),
});
export const getMenuItems = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getMenuItems, [], params, undefined, signal);
export const getMenuItemsKey = (params?: QueryParams) => cacheKey(operations.getMenuItems, [], params);
export const getMenuItemsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getMenuItemsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getMenuItems<T>(params, signal),
});
export const postMenuItems = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postMenuItems, [], undefined, body, signal);
export const postMenuItemsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postMenuItems<T>(v.body),
});
export const getMenuItemsByItemId = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getMenuItemsByItemId, [itemId], undefined, undefined, signal);
export const getMenuItemsByItemIdKey = (itemId: PathArg) => cacheKey(operations.getMenuItemsByItemId, [itemId], undefined);
export const getMenuItemsByItemIdQuery = <T = unknown>(itemId: PathArg) => ({
  queryKey: getMenuItemsByItemIdKey(itemId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getMenuItemsByItemId<T>(itemId, signal),
});
export const patchMenuItemsByItemId = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchMenuItemsByItemId, [itemId], undefined, body, signal);
export const patchMenuItemsByItemIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchMenuItemsByItemId<T>(v.path[0], v.body),
});
export const deleteMenuItemsByItemId = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteMenuItemsByItemId, [itemId], undefined, undefined, signal);
export const deleteMenuItemsByItemIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteMenuItemsByItemId<T>(v.path[0]),
});
export const postMenuItemsByItemIdDuplicate = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postMenuItemsByItemIdDuplicate, [itemId], undefined, undefined, signal);
export const postMenuItemsByItemIdDuplicateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postMenuItemsByItemIdDuplicate<T>(v.path[0]),
});
export const putMenuItemsByItemIdMeal = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putMenuItemsByItemIdMeal, [itemId], undefined, body, signal);
export const putMenuItemsByItemIdMealMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemsByItemIdMeal<T>(v.path[0], v.body),
});
export const putMenuItemsByItemIdModifierGroups = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putMenuItemsByItemIdModifierGroups, [itemId], undefined, body, signal);
export const putMenuItemsByItemIdModifierGroupsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemsByItemIdModifierGroups<T>(v.path[0], v.body),
});
export const putMenuItemsByItemIdOptions = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putMenuItemsByItemIdOptions, [itemId], undefined, body, signal);
export const putMenuItemsByItemIdOptionsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemsByItemIdOptions<T>(v.path[0], v.body),
});
export const postMenuItemsByItemIdPreview = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postMenuItemsByItemIdPreview, [itemId], undefined, body, signal);
export const postMenuItemsByItemIdPreviewMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postMenuItemsByItemIdPreview<T>(v.path[0], v.body),
});
export const getMenuItemsByItemIdRecipeLink = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getMenuItemsByItemIdRecipeLink, [itemId], undefined, undefined, signal);
export const getMenuItemsByItemIdRecipeLinkKey = (itemId: PathArg) => cacheKey(operations.getMenuItemsByItemIdRecipeLink, [itemId], undefined);
export const getMenuItemsByItemIdRecipeLinkQuery = <T = unknown>(itemId: PathArg) => ({
  queryKey: getMenuItemsByItemIdRecipeLinkKey(itemId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getMenuItemsByItemIdRecipeLink<T>(itemId, signal),
});
export const deleteMenuItemsByItemIdRecipeLink = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteMenuItemsByItemIdRecipeLink, [itemId], undefined, undefined, signal);
export const deleteMenuItemsByItemIdRecipeLinkMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteMenuItemsByItemIdRecipeLink<T>(v.path[0]),
});
export const putMenuItemsByItemIdSizes = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putMenuItemsByItemIdSizes, [itemId], undefined, body, signal);
export const putMenuItemsByItemIdSizesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemsByItemIdSizes<T>(v.path[0], v.body),
});
export const getMenuItemsByItemIdStudio = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getMenuItemsByItemIdStudio, [itemId], undefined, undefined, signal);
export const getMenuItemsByItemIdStudioKey = (itemId: PathArg) => cacheKey(operations.getMenuItemsByItemIdStudio, [itemId], undefined);
export const getMenuItemsByItemIdStudioQuery = <T = unknown>(itemId: PathArg) => ({
  queryKey: getMenuItemsByItemIdStudioKey(itemId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getMenuItemsByItemIdStudio<T>(itemId, signal),
});
export const putMenuPriceOverrides = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putMenuPriceOverrides, [], undefined, body, signal);
export const putMenuPriceOverridesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putMenuPriceOverrides<T>(v.body),
});
export const deleteMenuPriceOverrides = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteMenuPriceOverrides, [], undefined, body, signal);
export const deleteMenuPriceOverridesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => deleteMenuPriceOverrides<T>(v.body),
});
export const postMetricsQuery = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postMetricsQuery, [], undefined, body, signal);
export const postMetricsQueryMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postMetricsQuery<T>(v.body),
});
export const getModifierGroups = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getModifierGroups, [], params, undefined, signal);
export const getModifierGroupsKey = (params?: QueryParams) => cacheKey(operations.getModifierGroups, [], params);
export const getModifierGroupsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getModifierGroupsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getModifierGroups<T>(params, signal),
});
export const postModifierGroups = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postModifierGroups, [], undefined, body, signal);
export const postModifierGroupsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postModifierGroups<T>(v.body),
});
export const patchModifierGroupsByGroupId = <T = unknown>(groupId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchModifierGroupsByGroupId, [groupId], undefined, body, signal);
export const patchModifierGroupsByGroupIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchModifierGroupsByGroupId<T>(v.path[0], v.body),
});
export const deleteModifierGroupsByGroupId = <T = unknown>(groupId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteModifierGroupsByGroupId, [groupId], undefined, undefined, signal);
export const deleteModifierGroupsByGroupIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteModifierGroupsByGroupId<T>(v.path[0]),
});
export const postModifierGroupsByGroupIdOptions = <T = unknown>(groupId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postModifierGroupsByGroupIdOptions, [groupId], undefined, body, signal);
export const postModifierGroupsByGroupIdOptionsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postModifierGroupsByGroupIdOptions<T>(v.path[0], v.body),
});
export const getModifierGroupsByGroupIdUsage = <T = unknown>(groupId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getModifierGroupsByGroupIdUsage, [groupId], undefined, undefined, signal);
export const getModifierGroupsByGroupIdUsageKey = (groupId: PathArg) => cacheKey(operations.getModifierGroupsByGroupIdUsage, [groupId], undefined);
export const getModifierGroupsByGroupIdUsageQuery = <T = unknown>(groupId: PathArg) => ({
  queryKey: getModifierGroupsByGroupIdUsageKey(groupId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getModifierGroupsByGroupIdUsage<T>(groupId, signal),
});
export const patchModifierOptionsByOptionId = <T = unknown>(optionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchModifierOptionsByOptionId, [optionId], undefined, body, signal);
export const patchModifierOptionsByOptionIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchModifierOptionsByOptionId<T>(v.path[0], v.body),
});
export const deleteModifierOptionsByOptionId = <T = unknown>(optionId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteModifierOptionsByOptionId, [optionId], undefined, undefined, signal);
export const deleteModifierOptionsByOptionIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteModifierOptionsByOptionId<T>(v.path[0]),
});
export const putModifierOptionsByOptionIdRecipe = <T = unknown>(optionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putModifierOptionsByOptionIdRecipe, [optionId], undefined, body, signal);
export const putModifierOptionsByOptionIdRecipeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putModifierOptionsByOptionIdRecipe<T>(v.path[0], v.body),
});
export const getOpenTickets = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOpenTickets, [], params, undefined, signal);
export const getOpenTicketsKey = (params?: QueryParams) => cacheKey(operations.getOpenTickets, [], params);
export const getOpenTicketsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getOpenTicketsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOpenTickets<T>(params, signal),
});
export const getOrders = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrders, [], params, undefined, signal);
export const getOrdersKey = (params?: QueryParams) => cacheKey(operations.getOrders, [], params);
export const getOrdersQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getOrdersKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrders<T>(params, signal),
});
export const getOrdersExport = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrdersExport, [], params, undefined, signal);
export const getOrdersExportKey = (params?: QueryParams) => cacheKey(operations.getOrdersExport, [], params);
export const getOrdersExportQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getOrdersExportKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrdersExport<T>(params, signal),
});
export const getOrdersByOrderId = <T = unknown>(orderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrdersByOrderId, [orderId], undefined, undefined, signal);
export const getOrdersByOrderIdKey = (orderId: PathArg) => cacheKey(operations.getOrdersByOrderId, [orderId], undefined);
export const getOrdersByOrderIdQuery = <T = unknown>(orderId: PathArg) => ({
  queryKey: getOrdersByOrderIdKey(orderId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrdersByOrderId<T>(orderId, signal),
});
export const postOrdersByOrderIdVoid = <T = unknown>(orderId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postOrdersByOrderIdVoid, [orderId], undefined, body, signal);
export const postOrdersByOrderIdVoidMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postOrdersByOrderIdVoid<T>(v.path[0], v.body),
});
export const getOrgs = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrgs, [], params, undefined, signal);
export const getOrgsKey = (params?: QueryParams) => cacheKey(operations.getOrgs, [], params);
export const getOrgsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getOrgsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgs<T>(params, signal),
});
export const postOrgs = <T = unknown>(body: Record<string, unknown>, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postOrgs, [], undefined, body, signal);
export const postOrgsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: Record<string, unknown> }) => postOrgs<T>(v.body),
});
export const postOrgsProvision = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postOrgsProvision, [], undefined, body, signal);
export const postOrgsProvisionMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postOrgsProvision<T>(v.body),
});
export const getOrgsTemplates = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrgsTemplates, [], undefined, undefined, signal);
export const getOrgsTemplatesKey = () => cacheKey(operations.getOrgsTemplates, [], undefined);
export const getOrgsTemplatesQuery = <T = unknown>() => ({
  queryKey: getOrgsTemplatesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsTemplates<T>(signal),
});
export const getOrgsByOrgId = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrgsByOrgId, [orgId], undefined, undefined, signal);
export const getOrgsByOrgIdKey = (orgId: PathArg) => cacheKey(operations.getOrgsByOrgId, [orgId], undefined);
export const getOrgsByOrgIdQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getOrgsByOrgIdKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgId<T>(orgId, signal),
});
export const patchOrgsByOrgId = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchOrgsByOrgId, [orgId], undefined, body, signal);
export const patchOrgsByOrgIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchOrgsByOrgId<T>(v.path[0], v.body),
});
export const deleteOrgsByOrgId = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteOrgsByOrgId, [orgId], undefined, undefined, signal);
export const deleteOrgsByOrgIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteOrgsByOrgId<T>(v.path[0]),
});
export const getOrgsByOrgIdBookingQr = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrgsByOrgIdBookingQr, [orgId], params, undefined, signal);
export const getOrgsByOrgIdBookingQrKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getOrgsByOrgIdBookingQr, [orgId], params);
export const getOrgsByOrgIdBookingQrQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getOrgsByOrgIdBookingQrKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdBookingQr<T>(orgId, params, signal),
});
export const putOrgsByOrgIdCardImage = <T = unknown>(orgId: PathArg, body: Record<string, unknown>, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putOrgsByOrgIdCardImage, [orgId], undefined, body, signal);
export const putOrgsByOrgIdCardImageMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: Record<string, unknown> }) => putOrgsByOrgIdCardImage<T>(v.path[0], v.body),
});
export const getOrgsByOrgIdLinksPage = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrgsByOrgIdLinksPage, [orgId], undefined, undefined, signal);
export const getOrgsByOrgIdLinksPageKey = (orgId: PathArg) => cacheKey(operations.getOrgsByOrgIdLinksPage, [orgId], undefined);
export const getOrgsByOrgIdLinksPageQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getOrgsByOrgIdLinksPageKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdLinksPage<T>(orgId, signal),
});
export const putOrgsByOrgIdLinksPage = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putOrgsByOrgIdLinksPage, [orgId], undefined, body, signal);
export const putOrgsByOrgIdLinksPageMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putOrgsByOrgIdLinksPage<T>(v.path[0], v.body),
});
export const getOrgsByOrgIdLinksQr = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrgsByOrgIdLinksQr, [orgId], params, undefined, signal);
export const getOrgsByOrgIdLinksQrKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getOrgsByOrgIdLinksQr, [orgId], params);
export const getOrgsByOrgIdLinksQrQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getOrgsByOrgIdLinksQrKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdLinksQr<T>(orgId, params, signal),
});
export const putOrgsByOrgIdLogo = <T = unknown>(orgId: PathArg, body: Record<string, unknown>, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putOrgsByOrgIdLogo, [orgId], undefined, body, signal);
export const putOrgsByOrgIdLogoMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: Record<string, unknown> }) => putOrgsByOrgIdLogo<T>(v.path[0], v.body),
});
export const getOrgsByOrgIdLoyaltyQr = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrgsByOrgIdLoyaltyQr, [orgId], params, undefined, signal);
export const getOrgsByOrgIdLoyaltyQrKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getOrgsByOrgIdLoyaltyQr, [orgId], params);
export const getOrgsByOrgIdLoyaltyQrQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getOrgsByOrgIdLoyaltyQrKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdLoyaltyQr<T>(orgId, params, signal),
});
export const getOrgsByOrgIdOnboarding = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrgsByOrgIdOnboarding, [orgId], undefined, undefined, signal);
export const getOrgsByOrgIdOnboardingKey = (orgId: PathArg) => cacheKey(operations.getOrgsByOrgIdOnboarding, [orgId], undefined);
export const getOrgsByOrgIdOnboardingQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getOrgsByOrgIdOnboardingKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdOnboarding<T>(orgId, signal),
});
export const postOrgsByOrgIdOnboardingComplete = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postOrgsByOrgIdOnboardingComplete, [orgId], undefined, undefined, signal);
export const postOrgsByOrgIdOnboardingCompleteMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postOrgsByOrgIdOnboardingComplete<T>(v.path[0]),
});
export const getOrgsByOrgIdQr = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getOrgsByOrgIdQr, [orgId], params, undefined, signal);
export const getOrgsByOrgIdQrKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getOrgsByOrgIdQr, [orgId], params);
export const getOrgsByOrgIdQrQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getOrgsByOrgIdQrKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdQr<T>(orgId, params, signal),
});
export const getPackagingRules = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getPackagingRules, [], undefined, undefined, signal);
export const getPackagingRulesKey = () => cacheKey(operations.getPackagingRules, [], undefined);
export const getPackagingRulesQuery = <T = unknown>() => ({
  queryKey: getPackagingRulesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPackagingRules<T>(signal),
});
export const postPackagingRules = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPackagingRules, [], undefined, body, signal);
export const postPackagingRulesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postPackagingRules<T>(v.body),
});
export const postPackagingRulesApply = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPackagingRulesApply, [], undefined, undefined, signal);
export const postPackagingRulesApplyMutation = <T = unknown>() => ({
  mutationFn: (_v?: void) => postPackagingRulesApply<T>(),
});
export const patchPackagingRulesByRuleId = <T = unknown>(ruleId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchPackagingRulesByRuleId, [ruleId], undefined, body, signal);
export const patchPackagingRulesByRuleIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchPackagingRulesByRuleId<T>(v.path[0], v.body),
});
export const deletePackagingRulesByRuleId = <T = unknown>(ruleId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deletePackagingRulesByRuleId, [ruleId], undefined, undefined, signal);
export const deletePackagingRulesByRuleIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deletePackagingRulesByRuleId<T>(v.path[0]),
});
export const getPaymentMethods = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getPaymentMethods, [], undefined, undefined, signal);
export const getPaymentMethodsKey = () => cacheKey(operations.getPaymentMethods, [], undefined);
export const getPaymentMethodsQuery = <T = unknown>() => ({
  queryKey: getPaymentMethodsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPaymentMethods<T>(signal),
});
export const postPaymentMethods = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPaymentMethods, [], undefined, body, signal);
export const postPaymentMethodsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postPaymentMethods<T>(v.body),
});
export const getPaymentMethodsAvailability = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getPaymentMethodsAvailability, [], params, undefined, signal);
export const getPaymentMethodsAvailabilityKey = (params?: QueryParams) => cacheKey(operations.getPaymentMethodsAvailability, [], params);
export const getPaymentMethodsAvailabilityQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getPaymentMethodsAvailabilityKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPaymentMethodsAvailability<T>(params, signal),
});
export const putPaymentMethodsAvailabilityBranchesByBranchId = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putPaymentMethodsAvailabilityBranchesByBranchId, [branchId], undefined, body, signal);
export const putPaymentMethodsAvailabilityBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putPaymentMethodsAvailabilityBranchesByBranchId<T>(v.path[0], v.body),
});
export const putPaymentMethodsAvailabilityDevicesByDeviceId = <T = unknown>(deviceId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putPaymentMethodsAvailabilityDevicesByDeviceId, [deviceId], undefined, body, signal);
export const putPaymentMethodsAvailabilityDevicesByDeviceIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putPaymentMethodsAvailabilityDevicesByDeviceId<T>(v.path[0], v.body),
});
export const putPaymentMethodsAvailabilityUsersByUserId = <T = unknown>(userId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putPaymentMethodsAvailabilityUsersByUserId, [userId], undefined, body, signal);
export const putPaymentMethodsAvailabilityUsersByUserIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putPaymentMethodsAvailabilityUsersByUserId<T>(v.path[0], v.body),
});
export const putPaymentMethodsByMethodId = <T = unknown>(methodId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putPaymentMethodsByMethodId, [methodId], undefined, body, signal);
export const putPaymentMethodsByMethodIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putPaymentMethodsByMethodId<T>(v.path[0], v.body),
});
export const postPaymentMethodsByMethodIdActivate = <T = unknown>(methodId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPaymentMethodsByMethodIdActivate, [methodId], undefined, undefined, signal);
export const postPaymentMethodsByMethodIdActivateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postPaymentMethodsByMethodIdActivate<T>(v.path[0]),
});
export const postPaymentMethodsByMethodIdDeactivate = <T = unknown>(methodId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPaymentMethodsByMethodIdDeactivate, [methodId], undefined, undefined, signal);
export const postPaymentMethodsByMethodIdDeactivateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postPaymentMethodsByMethodIdDeactivate<T>(v.path[0]),
});
export const getPublicOrgsBrand = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getPublicOrgsBrand, [], params, undefined, signal);
export const getPublicOrgsBrandKey = (params?: QueryParams) => cacheKey(operations.getPublicOrgsBrand, [], params);
export const getPublicOrgsBrandQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getPublicOrgsBrandKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPublicOrgsBrand<T>(params, signal),
});
export const getPublicOrgsLinks = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getPublicOrgsLinks, [], params, undefined, signal);
export const getPublicOrgsLinksKey = (params?: QueryParams) => cacheKey(operations.getPublicOrgsLinks, [], params);
export const getPublicOrgsLinksQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getPublicOrgsLinksKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPublicOrgsLinks<T>(params, signal),
});
export const postPublicSignup = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPublicSignup, [], undefined, body, signal);
export const postPublicSignupMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postPublicSignup<T>(v.body),
});
export const postPublicSignupOtp = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPublicSignupOtp, [], undefined, body, signal);
export const postPublicSignupOtpMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postPublicSignupOtp<T>(v.body),
});
export const postPublicSignupVerify = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPublicSignupVerify, [], undefined, body, signal);
export const postPublicSignupVerifyMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postPublicSignupVerify<T>(v.body),
});
export const getPurchasingBranchesByBranchIdOrders = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getPurchasingBranchesByBranchIdOrders, [branchId], params, undefined, signal);
export const getPurchasingBranchesByBranchIdOrdersKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getPurchasingBranchesByBranchIdOrders, [branchId], params);
export const getPurchasingBranchesByBranchIdOrdersQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getPurchasingBranchesByBranchIdOrdersKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingBranchesByBranchIdOrders<T>(branchId, params, signal),
});
export const postPurchasingBranchesByBranchIdOrders = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPurchasingBranchesByBranchIdOrders, [branchId], undefined, body, signal);
export const postPurchasingBranchesByBranchIdOrdersMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postPurchasingBranchesByBranchIdOrders<T>(v.path[0], v.body),
});
export const getPurchasingBranchesByBranchIdReorderSuggestions = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getPurchasingBranchesByBranchIdReorderSuggestions, [branchId], undefined, undefined, signal);
export const getPurchasingBranchesByBranchIdReorderSuggestionsKey = (branchId: PathArg) => cacheKey(operations.getPurchasingBranchesByBranchIdReorderSuggestions, [branchId], undefined);
export const getPurchasingBranchesByBranchIdReorderSuggestionsQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getPurchasingBranchesByBranchIdReorderSuggestionsKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingBranchesByBranchIdReorderSuggestions<T>(branchId, signal),
});
export const getPurchasingOrdersByOrderId = <T = unknown>(orderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getPurchasingOrdersByOrderId, [orderId], undefined, undefined, signal);
export const getPurchasingOrdersByOrderIdKey = (orderId: PathArg) => cacheKey(operations.getPurchasingOrdersByOrderId, [orderId], undefined);
export const getPurchasingOrdersByOrderIdQuery = <T = unknown>(orderId: PathArg) => ({
  queryKey: getPurchasingOrdersByOrderIdKey(orderId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingOrdersByOrderId<T>(orderId, signal),
});
export const postPurchasingOrdersByOrderIdCancel = <T = unknown>(orderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPurchasingOrdersByOrderIdCancel, [orderId], undefined, undefined, signal);
export const postPurchasingOrdersByOrderIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postPurchasingOrdersByOrderIdCancel<T>(v.path[0]),
});
export const getPurchasingOrdersByOrderIdReceipts = <T = unknown>(orderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getPurchasingOrdersByOrderIdReceipts, [orderId], undefined, undefined, signal);
export const getPurchasingOrdersByOrderIdReceiptsKey = (orderId: PathArg) => cacheKey(operations.getPurchasingOrdersByOrderIdReceipts, [orderId], undefined);
export const getPurchasingOrdersByOrderIdReceiptsQuery = <T = unknown>(orderId: PathArg) => ({
  queryKey: getPurchasingOrdersByOrderIdReceiptsKey(orderId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingOrdersByOrderIdReceipts<T>(orderId, signal),
});
export const postPurchasingOrdersByOrderIdReceive = <T = unknown>(orderId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPurchasingOrdersByOrderIdReceive, [orderId], undefined, body, signal);
export const postPurchasingOrdersByOrderIdReceiveMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postPurchasingOrdersByOrderIdReceive<T>(v.path[0], v.body),
});
export const postPurchasingOrdersByOrderIdSubmit = <T = unknown>(orderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPurchasingOrdersByOrderIdSubmit, [orderId], undefined, undefined, signal);
export const postPurchasingOrdersByOrderIdSubmitMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postPurchasingOrdersByOrderIdSubmit<T>(v.path[0]),
});
export const getPurchasingOrgsByOrgIdOrders = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getPurchasingOrgsByOrgIdOrders, [orgId], params, undefined, signal);
export const getPurchasingOrgsByOrgIdOrdersKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getPurchasingOrgsByOrgIdOrders, [orgId], params);
export const getPurchasingOrgsByOrgIdOrdersQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getPurchasingOrgsByOrgIdOrdersKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingOrgsByOrgIdOrders<T>(orgId, params, signal),
});
export const getPurchasingOrgsByOrgIdSuppliers = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getPurchasingOrgsByOrgIdSuppliers, [orgId], undefined, undefined, signal);
export const getPurchasingOrgsByOrgIdSuppliersKey = (orgId: PathArg) => cacheKey(operations.getPurchasingOrgsByOrgIdSuppliers, [orgId], undefined);
export const getPurchasingOrgsByOrgIdSuppliersQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getPurchasingOrgsByOrgIdSuppliersKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingOrgsByOrgIdSuppliers<T>(orgId, signal),
});
export const postPurchasingOrgsByOrgIdSuppliers = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postPurchasingOrgsByOrgIdSuppliers, [orgId], undefined, body, signal);
export const postPurchasingOrgsByOrgIdSuppliersMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postPurchasingOrgsByOrgIdSuppliers<T>(v.path[0], v.body),
});
export const patchPurchasingSuppliersBySupplierId = <T = unknown>(supplierId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchPurchasingSuppliersBySupplierId, [supplierId], undefined, body, signal);
export const patchPurchasingSuppliersBySupplierIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchPurchasingSuppliersBySupplierId<T>(v.path[0], v.body),
});
export const deletePurchasingSuppliersBySupplierId = <T = unknown>(supplierId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deletePurchasingSuppliersBySupplierId, [supplierId], undefined, undefined, signal);
export const deletePurchasingSuppliersBySupplierIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deletePurchasingSuppliersBySupplierId<T>(v.path[0]),
});
export const getRecipeBases = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getRecipeBases, [], undefined, undefined, signal);
export const getRecipeBasesKey = () => cacheKey(operations.getRecipeBases, [], undefined);
export const getRecipeBasesQuery = <T = unknown>() => ({
  queryKey: getRecipeBasesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getRecipeBases<T>(signal),
});
export const postRecipeBases = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postRecipeBases, [], undefined, body, signal);
export const postRecipeBasesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postRecipeBases<T>(v.body),
});
export const patchRecipeBasesByBaseId = <T = unknown>(baseId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchRecipeBasesByBaseId, [baseId], undefined, body, signal);
export const patchRecipeBasesByBaseIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchRecipeBasesByBaseId<T>(v.path[0], v.body),
});
export const deleteRecipeBasesByBaseId = <T = unknown>(baseId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteRecipeBasesByBaseId, [baseId], undefined, undefined, signal);
export const deleteRecipeBasesByBaseIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteRecipeBasesByBaseId<T>(v.path[0]),
});
export const putRecipeBasesByBaseIdLines = <T = unknown>(baseId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putRecipeBasesByBaseIdLines, [baseId], undefined, body, signal);
export const putRecipeBasesByBaseIdLinesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putRecipeBasesByBaseIdLines<T>(v.path[0], v.body),
});
export const getRecipeBasesByBaseIdUsage = <T = unknown>(baseId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getRecipeBasesByBaseIdUsage, [baseId], undefined, undefined, signal);
export const getRecipeBasesByBaseIdUsageKey = (baseId: PathArg) => cacheKey(operations.getRecipeBasesByBaseIdUsage, [baseId], undefined);
export const getRecipeBasesByBaseIdUsageQuery = <T = unknown>(baseId: PathArg) => ({
  queryKey: getRecipeBasesByBaseIdUsageKey(baseId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getRecipeBasesByBaseIdUsage<T>(baseId, signal),
});
export const getRecipesAddonsByAddonId = <T = unknown>(addonId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getRecipesAddonsByAddonId, [addonId], undefined, undefined, signal);
export const getRecipesAddonsByAddonIdKey = (addonId: PathArg) => cacheKey(operations.getRecipesAddonsByAddonId, [addonId], undefined);
export const getRecipesAddonsByAddonIdQuery = <T = unknown>(addonId: PathArg) => ({
  queryKey: getRecipesAddonsByAddonIdKey(addonId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getRecipesAddonsByAddonId<T>(addonId, signal),
});
export const getRecipesStepPresets = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getRecipesStepPresets, [], undefined, undefined, signal);
export const getRecipesStepPresetsKey = () => cacheKey(operations.getRecipesStepPresets, [], undefined);
export const getRecipesStepPresetsQuery = <T = unknown>() => ({
  queryKey: getRecipesStepPresetsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getRecipesStepPresets<T>(signal),
});
export const putRecipesStepsByStepId = <T = unknown>(stepId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putRecipesStepsByStepId, [stepId], undefined, body, signal);
export const putRecipesStepsByStepIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putRecipesStepsByStepId<T>(v.path[0], v.body),
});
export const getReportsBranchesByBranchIdAddons = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdAddons, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdAddonsKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdAddons, [branchId], params);
export const getReportsBranchesByBranchIdAddonsQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdAddonsKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdAddons<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdChannelBreakdown = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdChannelBreakdown, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdChannelBreakdownKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdChannelBreakdown, [branchId], params);
export const getReportsBranchesByBranchIdChannelBreakdownQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdChannelBreakdownKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdChannelBreakdown<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdConsumption = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdConsumption, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdConsumptionKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdConsumption, [branchId], params);
export const getReportsBranchesByBranchIdConsumptionQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdConsumptionKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdConsumption<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdDeliverySales = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdDeliverySales, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdDeliverySalesKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdDeliverySales, [branchId], params);
export const getReportsBranchesByBranchIdDeliverySalesQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdDeliverySalesKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdDeliverySales<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdInventoryValuation = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdInventoryValuation, [branchId], undefined, undefined, signal);
export const getReportsBranchesByBranchIdInventoryValuationKey = (branchId: PathArg) => cacheKey(operations.getReportsBranchesByBranchIdInventoryValuation, [branchId], undefined);
export const getReportsBranchesByBranchIdInventoryValuationQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getReportsBranchesByBranchIdInventoryValuationKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdInventoryValuation<T>(branchId, signal),
});
export const getReportsBranchesByBranchIdItemsCombined = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdItemsCombined, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdItemsCombinedKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdItemsCombined, [branchId], params);
export const getReportsBranchesByBranchIdItemsCombinedQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdItemsCombinedKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdItemsCombined<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdLowStock = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdLowStock, [branchId], undefined, undefined, signal);
export const getReportsBranchesByBranchIdLowStockKey = (branchId: PathArg) => cacheKey(operations.getReportsBranchesByBranchIdLowStock, [branchId], undefined);
export const getReportsBranchesByBranchIdLowStockQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getReportsBranchesByBranchIdLowStockKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdLowStock<T>(branchId, signal),
});
export const getReportsBranchesByBranchIdMaterialCostTrend = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdMaterialCostTrend, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdMaterialCostTrendKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdMaterialCostTrend, [branchId], params);
export const getReportsBranchesByBranchIdMaterialCostTrendQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdMaterialCostTrendKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdMaterialCostTrend<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdPoLeadTime = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdPoLeadTime, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdPoLeadTimeKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdPoLeadTime, [branchId], params);
export const getReportsBranchesByBranchIdPoLeadTimeQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdPoLeadTimeKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdPoLeadTime<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdSales = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdSales, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdSalesKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdSales, [branchId], params);
export const getReportsBranchesByBranchIdSalesQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdSalesKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdSales<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdSalesPeakDays = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdSalesPeakDays, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdSalesPeakDaysKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdSalesPeakDays, [branchId], params);
export const getReportsBranchesByBranchIdSalesPeakDaysQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdSalesPeakDaysKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdSalesPeakDays<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdSalesPeakHours = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdSalesPeakHours, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdSalesPeakHoursKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdSalesPeakHours, [branchId], params);
export const getReportsBranchesByBranchIdSalesPeakHoursQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdSalesPeakHoursKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdSalesPeakHours<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdSalesTimeseries = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdSalesTimeseries, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdSalesTimeseriesKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdSalesTimeseries, [branchId], params);
export const getReportsBranchesByBranchIdSalesTimeseriesQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdSalesTimeseriesKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdSalesTimeseries<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdShrinkage = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdShrinkage, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdShrinkageKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdShrinkage, [branchId], params);
export const getReportsBranchesByBranchIdShrinkageQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdShrinkageKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdShrinkage<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdSupplierSpend = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdSupplierSpend, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdSupplierSpendKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdSupplierSpend, [branchId], params);
export const getReportsBranchesByBranchIdSupplierSpendQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdSupplierSpendKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdSupplierSpend<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdTellers = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdTellers, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdTellersKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdTellers, [branchId], params);
export const getReportsBranchesByBranchIdTellersQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdTellersKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdTellers<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdTills = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdTills, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdTillsKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdTills, [branchId], params);
export const getReportsBranchesByBranchIdTillsQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdTillsKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdTills<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdWaiters = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdWaiters, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdWaitersKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdWaiters, [branchId], params);
export const getReportsBranchesByBranchIdWaitersQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdWaitersKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdWaiters<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdWasteReport = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBranchesByBranchIdWasteReport, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdWasteReportKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBranchesByBranchIdWasteReport, [branchId], params);
export const getReportsBranchesByBranchIdWasteReportQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdWasteReportKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdWasteReport<T>(branchId, params, signal),
});
export const getReportsBundles = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBundles, [], params, undefined, signal);
export const getReportsBundlesKey = (params?: QueryParams) => cacheKey(operations.getReportsBundles, [], params);
export const getReportsBundlesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getReportsBundlesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBundles<T>(params, signal),
});
export const getReportsBundlesCombosByComboIdMix = <T = unknown>(comboId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsBundlesCombosByComboIdMix, [comboId], params, undefined, signal);
export const getReportsBundlesCombosByComboIdMixKey = (comboId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsBundlesCombosByComboIdMix, [comboId], params);
export const getReportsBundlesCombosByComboIdMixQuery = <T = unknown>(comboId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBundlesCombosByComboIdMixKey(comboId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBundlesCombosByComboIdMix<T>(comboId, params, signal),
});
export const getReportsOrgsByOrgIdAttendanceCorrectionsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdAttendanceCorrectionsAudit, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdAttendanceCorrectionsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdAttendanceCorrectionsAudit, [orgId], params);
export const getReportsOrgsByOrgIdAttendanceCorrectionsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdAttendanceCorrectionsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdAttendanceCorrectionsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdComparison = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdComparison, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdComparisonKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdComparison, [orgId], params);
export const getReportsOrgsByOrgIdComparisonQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdComparisonKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdComparison<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdConsumption = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdConsumption, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdConsumptionKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdConsumption, [orgId], params);
export const getReportsOrgsByOrgIdConsumptionQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdConsumptionKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdConsumption<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdDeductionOverridesAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdDeductionOverridesAudit, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdDeductionOverridesAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdDeductionOverridesAudit, [orgId], params);
export const getReportsOrgsByOrgIdDeductionOverridesAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdDeductionOverridesAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdDeductionOverridesAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdDiscountsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdDiscountsAudit, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdDiscountsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdDiscountsAudit, [orgId], params);
export const getReportsOrgsByOrgIdDiscountsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdDiscountsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdDiscountsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdInventoryValuation = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdInventoryValuation, [orgId], undefined, undefined, signal);
export const getReportsOrgsByOrgIdInventoryValuationKey = (orgId: PathArg) => cacheKey(operations.getReportsOrgsByOrgIdInventoryValuation, [orgId], undefined);
export const getReportsOrgsByOrgIdInventoryValuationQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getReportsOrgsByOrgIdInventoryValuationKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdInventoryValuation<T>(orgId, signal),
});
export const getReportsOrgsByOrgIdLowStock = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdLowStock, [orgId], undefined, undefined, signal);
export const getReportsOrgsByOrgIdLowStockKey = (orgId: PathArg) => cacheKey(operations.getReportsOrgsByOrgIdLowStock, [orgId], undefined);
export const getReportsOrgsByOrgIdLowStockQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getReportsOrgsByOrgIdLowStockKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdLowStock<T>(orgId, signal),
});
export const getReportsOrgsByOrgIdLoyaltyAdjustmentsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdLoyaltyAdjustmentsAudit, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdLoyaltyAdjustmentsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdLoyaltyAdjustmentsAudit, [orgId], params);
export const getReportsOrgsByOrgIdLoyaltyAdjustmentsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdLoyaltyAdjustmentsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdLoyaltyAdjustmentsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdManualDeductionsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdManualDeductionsAudit, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdManualDeductionsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdManualDeductionsAudit, [orgId], params);
export const getReportsOrgsByOrgIdManualDeductionsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdManualDeductionsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdManualDeductionsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdMaterialCostTrend = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdMaterialCostTrend, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdMaterialCostTrendKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdMaterialCostTrend, [orgId], params);
export const getReportsOrgsByOrgIdMaterialCostTrendQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdMaterialCostTrendKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdMaterialCostTrend<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdPoLeadTime = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdPoLeadTime, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdPoLeadTimeKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdPoLeadTime, [orgId], params);
export const getReportsOrgsByOrgIdPoLeadTimeQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdPoLeadTimeKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdPoLeadTime<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdPriceOverrides = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdPriceOverrides, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdPriceOverridesKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdPriceOverrides, [orgId], params);
export const getReportsOrgsByOrgIdPriceOverridesQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdPriceOverridesKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdPriceOverrides<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdRefundsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdRefundsAudit, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdRefundsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdRefundsAudit, [orgId], params);
export const getReportsOrgsByOrgIdRefundsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdRefundsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdRefundsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdShrinkage = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdShrinkage, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdShrinkageKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdShrinkage, [orgId], params);
export const getReportsOrgsByOrgIdShrinkageQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdShrinkageKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdShrinkage<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdSupplierSpend = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdSupplierSpend, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdSupplierSpendKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdSupplierSpend, [orgId], params);
export const getReportsOrgsByOrgIdSupplierSpendQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdSupplierSpendKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdSupplierSpend<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdTax = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdTax, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdTaxKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdTax, [orgId], params);
export const getReportsOrgsByOrgIdTaxQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdTaxKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdTax<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdVoidsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdVoidsAudit, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdVoidsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdVoidsAudit, [orgId], params);
export const getReportsOrgsByOrgIdVoidsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdVoidsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdVoidsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdWaiversAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdWaiversAudit, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdWaiversAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdWaiversAudit, [orgId], params);
export const getReportsOrgsByOrgIdWaiversAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdWaiversAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdWaiversAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdWasteReport = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsOrgsByOrgIdWasteReport, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdWasteReportKey = (orgId: PathArg, params?: QueryParams) => cacheKey(operations.getReportsOrgsByOrgIdWasteReport, [orgId], params);
export const getReportsOrgsByOrgIdWasteReportQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdWasteReportKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdWasteReport<T>(orgId, params, signal),
});
export const getReportsTillsByTillIdDeductions = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsTillsByTillIdDeductions, [tillId], undefined, undefined, signal);
export const getReportsTillsByTillIdDeductionsKey = (tillId: PathArg) => cacheKey(operations.getReportsTillsByTillIdDeductions, [tillId], undefined);
export const getReportsTillsByTillIdDeductionsQuery = <T = unknown>(tillId: PathArg) => ({
  queryKey: getReportsTillsByTillIdDeductionsKey(tillId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsTillsByTillIdDeductions<T>(tillId, signal),
});
export const getReportsTillsByTillIdSummary = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getReportsTillsByTillIdSummary, [tillId], undefined, undefined, signal);
export const getReportsTillsByTillIdSummaryKey = (tillId: PathArg) => cacheKey(operations.getReportsTillsByTillIdSummary, [tillId], undefined);
export const getReportsTillsByTillIdSummaryQuery = <T = unknown>(tillId: PathArg) => ({
  queryKey: getReportsTillsByTillIdSummaryKey(tillId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsTillsByTillIdSummary<T>(tillId, signal),
});
export const getSettingsCombos = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getSettingsCombos, [], undefined, undefined, signal);
export const getSettingsCombosKey = () => cacheKey(operations.getSettingsCombos, [], undefined);
export const getSettingsCombosQuery = <T = unknown>() => ({
  queryKey: getSettingsCombosKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getSettingsCombos<T>(signal),
});
export const putSettingsCombos = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putSettingsCombos, [], undefined, body, signal);
export const putSettingsCombosMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putSettingsCombos<T>(v.body),
});
export const putSettingsCombosBranchesByBranchId = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putSettingsCombosBranchesByBranchId, [branchId], undefined, body, signal);
export const putSettingsCombosBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putSettingsCombosBranchesByBranchId<T>(v.path[0], v.body),
});
export const deleteSettingsCombosBranchesByBranchId = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteSettingsCombosBranchesByBranchId, [branchId], undefined, undefined, signal);
export const deleteSettingsCombosBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteSettingsCombosBranchesByBranchId<T>(v.path[0]),
});
export const getStaffPoolDrinks = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffPoolDrinks, [], params, undefined, signal);
export const getStaffPoolDrinksKey = (params?: QueryParams) => cacheKey(operations.getStaffPoolDrinks, [], params);
export const getStaffPoolDrinksQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffPoolDrinksKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPoolDrinks<T>(params, signal),
});
export const getStaffPoolDrinksSummary = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffPoolDrinksSummary, [], params, undefined, signal);
export const getStaffPoolDrinksSummaryKey = (params?: QueryParams) => cacheKey(operations.getStaffPoolDrinksSummary, [], params);
export const getStaffPoolDrinksSummaryQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffPoolDrinksSummaryKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPoolDrinksSummary<T>(params, signal),
});
export const getStaffPoolSettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffPoolSettings, [], params, undefined, signal);
export const getStaffPoolSettingsKey = (params?: QueryParams) => cacheKey(operations.getStaffPoolSettings, [], params);
export const getStaffPoolSettingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffPoolSettingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPoolSettings<T>(params, signal),
});
export const putStaffPoolSettings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putStaffPoolSettings, [], undefined, body, signal);
export const putStaffPoolSettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putStaffPoolSettings<T>(v.body),
});
export const deleteStaffPoolSettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteStaffPoolSettings, [], params, undefined, signal);
export const deleteStaffPoolSettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams }) => deleteStaffPoolSettings<T>(v.params),
});
export const getStaffPoolToday = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffPoolToday, [], params, undefined, signal);
export const getStaffPoolTodayKey = (params?: QueryParams) => cacheKey(operations.getStaffPoolToday, [], params);
export const getStaffPoolTodayQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffPoolTodayKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPoolToday<T>(params, signal),
});
export const getStaffAdjustments = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffAdjustments, [], params, undefined, signal);
export const getStaffAdjustmentsKey = (params?: QueryParams) => cacheKey(operations.getStaffAdjustments, [], params);
export const getStaffAdjustmentsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffAdjustmentsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffAdjustments<T>(params, signal),
});
export const postStaffAdjustments = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffAdjustments, [], undefined, body, signal);
export const postStaffAdjustmentsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffAdjustments<T>(v.body),
});
export const patchStaffAdjustmentsByKindByIdDecision = <T = unknown>(kind: PathArg, id: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffAdjustmentsByKindByIdDecision, [kind, id], undefined, body, signal);
export const patchStaffAdjustmentsByKindByIdDecisionMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => patchStaffAdjustmentsByKindByIdDecision<T>(v.path[0], v.path[1], v.body),
});
export const postStaffAdjustmentsByKindByIdStop = <T = unknown>(kind: PathArg, id: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffAdjustmentsByKindByIdStop, [kind, id], undefined, body, signal);
export const postStaffAdjustmentsByKindByIdStopMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => postStaffAdjustmentsByKindByIdStop<T>(v.path[0], v.path[1], v.body),
});
export const postStaffAdvancesRecord = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffAdvancesRecord, [], undefined, body, signal);
export const postStaffAdvancesRecordMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffAdvancesRecord<T>(v.body),
});
export const patchStaffAdvancesByAdvanceIdReview = <T = unknown>(advanceId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffAdvancesByAdvanceIdReview, [advanceId], undefined, body, signal);
export const patchStaffAdvancesByAdvanceIdReviewMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffAdvancesByAdvanceIdReview<T>(v.path[0], v.body),
});
export const getStaffAttendance = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffAttendance, [], params, undefined, signal);
export const getStaffAttendanceKey = (params?: QueryParams) => cacheKey(operations.getStaffAttendance, [], params);
export const getStaffAttendanceQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffAttendanceKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffAttendance<T>(params, signal),
});
export const postStaffAttendance = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffAttendance, [], undefined, body, signal);
export const postStaffAttendanceMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffAttendance<T>(v.body),
});
export const postStaffAttendancePunch = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffAttendancePunch, [], undefined, body, signal);
export const postStaffAttendancePunchMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffAttendancePunch<T>(v.body),
});
export const getStaffAttendanceSettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffAttendanceSettings, [], params, undefined, signal);
export const getStaffAttendanceSettingsKey = (params?: QueryParams) => cacheKey(operations.getStaffAttendanceSettings, [], params);
export const getStaffAttendanceSettingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffAttendanceSettingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffAttendanceSettings<T>(params, signal),
});
export const putStaffAttendanceSettings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putStaffAttendanceSettings, [], undefined, body, signal);
export const putStaffAttendanceSettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putStaffAttendanceSettings<T>(v.body),
});
export const getStaffAttendanceSettingsBranches = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffAttendanceSettingsBranches, [], undefined, undefined, signal);
export const getStaffAttendanceSettingsBranchesKey = () => cacheKey(operations.getStaffAttendanceSettingsBranches, [], undefined);
export const getStaffAttendanceSettingsBranchesQuery = <T = unknown>() => ({
  queryKey: getStaffAttendanceSettingsBranchesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffAttendanceSettingsBranches<T>(signal),
});
export const deleteStaffAttendanceSettingsBranchesByBranchId = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteStaffAttendanceSettingsBranchesByBranchId, [branchId], undefined, undefined, signal);
export const deleteStaffAttendanceSettingsBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffAttendanceSettingsBranchesByBranchId<T>(v.path[0]),
});
export const getStaffAttendanceSummary = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffAttendanceSummary, [], params, undefined, signal);
export const getStaffAttendanceSummaryKey = (params?: QueryParams) => cacheKey(operations.getStaffAttendanceSummary, [], params);
export const getStaffAttendanceSummaryQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffAttendanceSummaryKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffAttendanceSummary<T>(params, signal),
});
export const patchStaffAttendanceByRecordId = <T = unknown>(recordId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffAttendanceByRecordId, [recordId], undefined, body, signal);
export const patchStaffAttendanceByRecordIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffAttendanceByRecordId<T>(v.path[0], v.body),
});
export const patchStaffAttendanceByRecordIdCover = <T = unknown>(recordId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffAttendanceByRecordIdCover, [recordId], undefined, body, signal);
export const patchStaffAttendanceByRecordIdCoverMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffAttendanceByRecordIdCover<T>(v.path[0], v.body),
});
export const patchStaffAttendanceByRecordIdOvertime = <T = unknown>(recordId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffAttendanceByRecordIdOvertime, [recordId], undefined, body, signal);
export const patchStaffAttendanceByRecordIdOvertimeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffAttendanceByRecordIdOvertime<T>(v.path[0], v.body),
});
export const getStaffDepartments = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffDepartments, [], undefined, undefined, signal);
export const getStaffDepartmentsKey = () => cacheKey(operations.getStaffDepartments, [], undefined);
export const getStaffDepartmentsQuery = <T = unknown>() => ({
  queryKey: getStaffDepartmentsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffDepartments<T>(signal),
});
export const postStaffDepartments = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffDepartments, [], undefined, body, signal);
export const postStaffDepartmentsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffDepartments<T>(v.body),
});
export const deleteStaffDepartmentsByDepartmentId = <T = unknown>(departmentId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteStaffDepartmentsByDepartmentId, [departmentId], undefined, undefined, signal);
export const deleteStaffDepartmentsByDepartmentIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffDepartmentsByDepartmentId<T>(v.path[0]),
});
export const getStaffDisciplineReport = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffDisciplineReport, [], params, undefined, signal);
export const getStaffDisciplineReportKey = (params?: QueryParams) => cacheKey(operations.getStaffDisciplineReport, [], params);
export const getStaffDisciplineReportQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffDisciplineReportKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffDisciplineReport<T>(params, signal),
});
export const getStaffEmployees = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffEmployees, [], params, undefined, signal);
export const getStaffEmployeesKey = (params?: QueryParams) => cacheKey(operations.getStaffEmployees, [], params);
export const getStaffEmployeesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffEmployeesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffEmployees<T>(params, signal),
});
export const postStaffEmployees = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffEmployees, [], undefined, body, signal);
export const postStaffEmployeesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffEmployees<T>(v.body),
});
export const getStaffEmployeesLinkable = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffEmployeesLinkable, [], undefined, undefined, signal);
export const getStaffEmployeesLinkableKey = () => cacheKey(operations.getStaffEmployeesLinkable, [], undefined);
export const getStaffEmployeesLinkableQuery = <T = unknown>() => ({
  queryKey: getStaffEmployeesLinkableKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffEmployeesLinkable<T>(signal),
});
export const putStaffEmployeesByEmployeeId = <T = unknown>(employeeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putStaffEmployeesByEmployeeId, [employeeId], undefined, body, signal);
export const putStaffEmployeesByEmployeeIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putStaffEmployeesByEmployeeId<T>(v.path[0], v.body),
});
export const deleteStaffEmployeesByEmployeeId = <T = unknown>(employeeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteStaffEmployeesByEmployeeId, [employeeId], undefined, undefined, signal);
export const deleteStaffEmployeesByEmployeeIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffEmployeesByEmployeeId<T>(v.path[0]),
});
export const deleteStaffEmployeesByEmployeeIdDevice = <T = unknown>(employeeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteStaffEmployeesByEmployeeIdDevice, [employeeId], undefined, undefined, signal);
export const deleteStaffEmployeesByEmployeeIdDeviceMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffEmployeesByEmployeeIdDevice<T>(v.path[0]),
});
export const putStaffEmployeesByEmployeeIdPreferences = <T = unknown>(employeeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putStaffEmployeesByEmployeeIdPreferences, [employeeId], undefined, body, signal);
export const putStaffEmployeesByEmployeeIdPreferencesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putStaffEmployeesByEmployeeIdPreferences<T>(v.path[0], v.body),
});
export const getStaffEmployeesByEmployeeIdPreferencesLog = <T = unknown>(employeeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffEmployeesByEmployeeIdPreferencesLog, [employeeId], undefined, undefined, signal);
export const getStaffEmployeesByEmployeeIdPreferencesLogKey = (employeeId: PathArg) => cacheKey(operations.getStaffEmployeesByEmployeeIdPreferencesLog, [employeeId], undefined);
export const getStaffEmployeesByEmployeeIdPreferencesLogQuery = <T = unknown>(employeeId: PathArg) => ({
  queryKey: getStaffEmployeesByEmployeeIdPreferencesLogKey(employeeId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffEmployeesByEmployeeIdPreferencesLog<T>(employeeId, signal),
});
export const getStaffExpenseAdvances = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffExpenseAdvances, [], params, undefined, signal);
export const getStaffExpenseAdvancesKey = (params?: QueryParams) => cacheKey(operations.getStaffExpenseAdvances, [], params);
export const getStaffExpenseAdvancesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffExpenseAdvancesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffExpenseAdvances<T>(params, signal),
});
export const postStaffExpenseAdvances = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffExpenseAdvances, [], undefined, body, signal);
export const postStaffExpenseAdvancesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffExpenseAdvances<T>(v.body),
});
export const patchStaffExpenseAdvancesByAdvanceId = <T = unknown>(advanceId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffExpenseAdvancesByAdvanceId, [advanceId], undefined, body, signal);
export const patchStaffExpenseAdvancesByAdvanceIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffExpenseAdvancesByAdvanceId<T>(v.path[0], v.body),
});
export const deleteStaffExpenseAdvancesByAdvanceId = <T = unknown>(advanceId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteStaffExpenseAdvancesByAdvanceId, [advanceId], params, undefined, signal);
export const deleteStaffExpenseAdvancesByAdvanceIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; params?: QueryParams }) => deleteStaffExpenseAdvancesByAdvanceId<T>(v.path[0], v.params),
});
export const getStaffFlags = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffFlags, [], params, undefined, signal);
export const getStaffFlagsKey = (params?: QueryParams) => cacheKey(operations.getStaffFlags, [], params);
export const getStaffFlagsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffFlagsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffFlags<T>(params, signal),
});
export const patchStaffFlagsByFlagId = <T = unknown>(flagId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffFlagsByFlagId, [flagId], undefined, body, signal);
export const patchStaffFlagsByFlagIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffFlagsByFlagId<T>(v.path[0], v.body),
});
export const putStaffHolidaysByDate = <T = unknown>(date: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putStaffHolidaysByDate, [date], undefined, body, signal);
export const putStaffHolidaysByDateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putStaffHolidaysByDate<T>(v.path[0], v.body),
});
export const getStaffOpenShifts = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffOpenShifts, [], params, undefined, signal);
export const getStaffOpenShiftsKey = (params?: QueryParams) => cacheKey(operations.getStaffOpenShifts, [], params);
export const getStaffOpenShiftsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffOpenShiftsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffOpenShifts<T>(params, signal),
});
export const postStaffOpenShifts = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffOpenShifts, [], undefined, body, signal);
export const postStaffOpenShiftsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffOpenShifts<T>(v.body),
});
export const postStaffOpenShiftsByOpenShiftIdCancel = <T = unknown>(openShiftId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffOpenShiftsByOpenShiftIdCancel, [openShiftId], undefined, undefined, signal);
export const postStaffOpenShiftsByOpenShiftIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postStaffOpenShiftsByOpenShiftIdCancel<T>(v.path[0]),
});
export const patchStaffOpenShiftsByOpenShiftIdDecision = <T = unknown>(openShiftId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffOpenShiftsByOpenShiftIdDecision, [openShiftId], undefined, body, signal);
export const patchStaffOpenShiftsByOpenShiftIdDecisionMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffOpenShiftsByOpenShiftIdDecision<T>(v.path[0], v.body),
});
export const getStaffPayrollAdvances = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffPayrollAdvances, [], params, undefined, signal);
export const getStaffPayrollAdvancesKey = (params?: QueryParams) => cacheKey(operations.getStaffPayrollAdvances, [], params);
export const getStaffPayrollAdvancesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffPayrollAdvancesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPayrollAdvances<T>(params, signal),
});
export const deleteStaffPayrollBonusesByBonusId = <T = unknown>(bonusId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteStaffPayrollBonusesByBonusId, [bonusId], undefined, undefined, signal);
export const deleteStaffPayrollBonusesByBonusIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffPayrollBonusesByBonusId<T>(v.path[0]),
});
export const getStaffPayrollCurrent = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffPayrollCurrent, [], undefined, undefined, signal);
export const getStaffPayrollCurrentKey = () => cacheKey(operations.getStaffPayrollCurrent, [], undefined);
export const getStaffPayrollCurrentQuery = <T = unknown>() => ({
  queryKey: getStaffPayrollCurrentKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPayrollCurrent<T>(signal),
});
export const deleteStaffPayrollDeductionsByDeductionId = <T = unknown>(deductionId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteStaffPayrollDeductionsByDeductionId, [deductionId], undefined, undefined, signal);
export const deleteStaffPayrollDeductionsByDeductionIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffPayrollDeductionsByDeductionId<T>(v.path[0]),
});
export const patchStaffPayrollDeductionsByDeductionIdOverride = <T = unknown>(deductionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffPayrollDeductionsByDeductionIdOverride, [deductionId], undefined, body, signal);
export const patchStaffPayrollDeductionsByDeductionIdOverrideMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffPayrollDeductionsByDeductionIdOverride<T>(v.path[0], v.body),
});
export const patchStaffPayrollDeductionsByDeductionIdUnwaive = <T = unknown>(deductionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffPayrollDeductionsByDeductionIdUnwaive, [deductionId], undefined, body, signal);
export const patchStaffPayrollDeductionsByDeductionIdUnwaiveMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffPayrollDeductionsByDeductionIdUnwaive<T>(v.path[0], v.body),
});
export const patchStaffPayrollDeductionsByDeductionIdWaive = <T = unknown>(deductionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffPayrollDeductionsByDeductionIdWaive, [deductionId], undefined, body, signal);
export const patchStaffPayrollDeductionsByDeductionIdWaiveMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffPayrollDeductionsByDeductionIdWaive<T>(v.path[0], v.body),
});
export const getStaffPayrollPeriodsByPeriodIdExportCsv = <T = unknown>(periodId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffPayrollPeriodsByPeriodIdExportCsv, [periodId], params, undefined, signal);
export const getStaffPayrollPeriodsByPeriodIdExportCsvKey = (periodId: PathArg, params?: QueryParams) => cacheKey(operations.getStaffPayrollPeriodsByPeriodIdExportCsv, [periodId], params);
export const getStaffPayrollPeriodsByPeriodIdExportCsvQuery = <T = unknown>(periodId: PathArg, params?: QueryParams) => ({
  queryKey: getStaffPayrollPeriodsByPeriodIdExportCsvKey(periodId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPayrollPeriodsByPeriodIdExportCsv<T>(periodId, params, signal),
});
export const postStaffPayrollPeriodsByPeriodIdGenerate = <T = unknown>(periodId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffPayrollPeriodsByPeriodIdGenerate, [periodId], undefined, undefined, signal);
export const postStaffPayrollPeriodsByPeriodIdGenerateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postStaffPayrollPeriodsByPeriodIdGenerate<T>(v.path[0]),
});
export const getStaffPayrollPeriodsByPeriodIdPayslips = <T = unknown>(periodId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffPayrollPeriodsByPeriodIdPayslips, [periodId], undefined, undefined, signal);
export const getStaffPayrollPeriodsByPeriodIdPayslipsKey = (periodId: PathArg) => cacheKey(operations.getStaffPayrollPeriodsByPeriodIdPayslips, [periodId], undefined);
export const getStaffPayrollPeriodsByPeriodIdPayslipsQuery = <T = unknown>(periodId: PathArg) => ({
  queryKey: getStaffPayrollPeriodsByPeriodIdPayslipsKey(periodId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPayrollPeriodsByPeriodIdPayslips<T>(periodId, signal),
});
export const patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaid = <T = unknown>(periodId: PathArg, employeeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaid, [periodId, employeeId], undefined, body, signal);
export const patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaidMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaid<T>(v.path[0], v.path[1], v.body),
});
export const getStaffPayrollPeriodsByPeriodIdPreview = <T = unknown>(periodId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffPayrollPeriodsByPeriodIdPreview, [periodId], undefined, undefined, signal);
export const getStaffPayrollPeriodsByPeriodIdPreviewKey = (periodId: PathArg) => cacheKey(operations.getStaffPayrollPeriodsByPeriodIdPreview, [periodId], undefined);
export const getStaffPayrollPeriodsByPeriodIdPreviewQuery = <T = unknown>(periodId: PathArg) => ({
  queryKey: getStaffPayrollPeriodsByPeriodIdPreviewKey(periodId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPayrollPeriodsByPeriodIdPreview<T>(periodId, signal),
});
export const patchStaffPayrollPeriodsByPeriodIdStatus = <T = unknown>(periodId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffPayrollPeriodsByPeriodIdStatus, [periodId], undefined, body, signal);
export const patchStaffPayrollPeriodsByPeriodIdStatusMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffPayrollPeriodsByPeriodIdStatus<T>(v.path[0], v.body),
});
export const getStaffReportsAdvances = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffReportsAdvances, [], params, undefined, signal);
export const getStaffReportsAdvancesKey = (params?: QueryParams) => cacheKey(operations.getStaffReportsAdvances, [], params);
export const getStaffReportsAdvancesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffReportsAdvancesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffReportsAdvances<T>(params, signal),
});
export const getStaffReportsLabourVsSales = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffReportsLabourVsSales, [], params, undefined, signal);
export const getStaffReportsLabourVsSalesKey = (params?: QueryParams) => cacheKey(operations.getStaffReportsLabourVsSales, [], params);
export const getStaffReportsLabourVsSalesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffReportsLabourVsSalesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffReportsLabourVsSales<T>(params, signal),
});
export const getStaffReportsPayrollHistory = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffReportsPayrollHistory, [], params, undefined, signal);
export const getStaffReportsPayrollHistoryKey = (params?: QueryParams) => cacheKey(operations.getStaffReportsPayrollHistory, [], params);
export const getStaffReportsPayrollHistoryQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffReportsPayrollHistoryKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffReportsPayrollHistory<T>(params, signal),
});
export const getStaffRequests = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffRequests, [], params, undefined, signal);
export const getStaffRequestsKey = (params?: QueryParams) => cacheKey(operations.getStaffRequests, [], params);
export const getStaffRequestsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffRequestsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRequests<T>(params, signal),
});
export const postStaffRequests = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffRequests, [], undefined, body, signal);
export const postStaffRequestsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffRequests<T>(v.body),
});
export const patchStaffRequestsByRequestIdDecision = <T = unknown>(requestId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffRequestsByRequestIdDecision, [requestId], undefined, body, signal);
export const patchStaffRequestsByRequestIdDecisionMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffRequestsByRequestIdDecision<T>(v.path[0], v.body),
});
export const getStaffRoster = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffRoster, [], params, undefined, signal);
export const getStaffRosterKey = (params?: QueryParams) => cacheKey(operations.getStaffRoster, [], params);
export const getStaffRosterQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffRosterKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRoster<T>(params, signal),
});
export const getStaffRosterCoverage = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffRosterCoverage, [], params, undefined, signal);
export const getStaffRosterCoverageKey = (params?: QueryParams) => cacheKey(operations.getStaffRosterCoverage, [], params);
export const getStaffRosterCoverageQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffRosterCoverageKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRosterCoverage<T>(params, signal),
});
export const putStaffRosterCoverage = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putStaffRosterCoverage, [], undefined, body, signal);
export const putStaffRosterCoverageMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putStaffRosterCoverage<T>(v.body),
});
export const getStaffRosterFairness = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffRosterFairness, [], params, undefined, signal);
export const getStaffRosterFairnessKey = (params?: QueryParams) => cacheKey(operations.getStaffRosterFairness, [], params);
export const getStaffRosterFairnessQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffRosterFairnessKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRosterFairness<T>(params, signal),
});
export const getStaffRosterFairnessAudits = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffRosterFairnessAudits, [], undefined, undefined, signal);
export const getStaffRosterFairnessAuditsKey = () => cacheKey(operations.getStaffRosterFairnessAudits, [], undefined);
export const getStaffRosterFairnessAuditsQuery = <T = unknown>() => ({
  queryKey: getStaffRosterFairnessAuditsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRosterFairnessAudits<T>(signal),
});
export const postStaffRosterPublish = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffRosterPublish, [], undefined, body, signal);
export const postStaffRosterPublishMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffRosterPublish<T>(v.body),
});
export const getStaffRosterSuggestions = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffRosterSuggestions, [], params, undefined, signal);
export const getStaffRosterSuggestionsKey = (params?: QueryParams) => cacheKey(operations.getStaffRosterSuggestions, [], params);
export const getStaffRosterSuggestionsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffRosterSuggestionsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRosterSuggestions<T>(params, signal),
});
export const postStaffRosterSuggestionsDecide = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffRosterSuggestionsDecide, [], undefined, body, signal);
export const postStaffRosterSuggestionsDecideMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffRosterSuggestionsDecide<T>(v.body),
});
export const getStaffSchedules = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffSchedules, [], params, undefined, signal);
export const getStaffSchedulesKey = (params?: QueryParams) => cacheKey(operations.getStaffSchedules, [], params);
export const getStaffSchedulesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffSchedulesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffSchedules<T>(params, signal),
});
export const postStaffSchedules = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffSchedules, [], undefined, body, signal);
export const postStaffSchedulesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffSchedules<T>(v.body),
});
export const putStaffSchedulesDays = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putStaffSchedulesDays, [], undefined, body, signal);
export const putStaffSchedulesDaysMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putStaffSchedulesDays<T>(v.body),
});
export const deleteStaffSchedulesDays = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteStaffSchedulesDays, [], params, undefined, signal);
export const deleteStaffSchedulesDaysMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams }) => deleteStaffSchedulesDays<T>(v.params),
});
export const postStaffSchedulesDaysMove = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffSchedulesDaysMove, [], undefined, body, signal);
export const postStaffSchedulesDaysMoveMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffSchedulesDaysMove<T>(v.body),
});
export const putStaffSchedulesDaysTimes = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putStaffSchedulesDaysTimes, [], undefined, body, signal);
export const putStaffSchedulesDaysTimesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putStaffSchedulesDaysTimes<T>(v.body),
});
export const deleteStaffSchedulesByScheduleId = <T = unknown>(scheduleId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteStaffSchedulesByScheduleId, [scheduleId], undefined, undefined, signal);
export const deleteStaffSchedulesByScheduleIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffSchedulesByScheduleId<T>(v.path[0]),
});
export const getStaffSwaps = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffSwaps, [], params, undefined, signal);
export const getStaffSwapsKey = (params?: QueryParams) => cacheKey(operations.getStaffSwaps, [], params);
export const getStaffSwapsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffSwapsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffSwaps<T>(params, signal),
});
export const patchStaffSwapsBySwapIdDecision = <T = unknown>(swapId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffSwapsBySwapIdDecision, [swapId], undefined, body, signal);
export const patchStaffSwapsBySwapIdDecisionMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffSwapsBySwapIdDecision<T>(v.path[0], v.body),
});
export const getStaffTeamPresence = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffTeamPresence, [], params, undefined, signal);
export const getStaffTeamPresenceKey = (params?: QueryParams) => cacheKey(operations.getStaffTeamPresence, [], params);
export const getStaffTeamPresenceQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffTeamPresenceKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffTeamPresence<T>(params, signal),
});
export const getStaffWorkShifts = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStaffWorkShifts, [], undefined, undefined, signal);
export const getStaffWorkShiftsKey = () => cacheKey(operations.getStaffWorkShifts, [], undefined);
export const getStaffWorkShiftsQuery = <T = unknown>() => ({
  queryKey: getStaffWorkShiftsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffWorkShifts<T>(signal),
});
export const postStaffWorkShifts = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStaffWorkShifts, [], undefined, body, signal);
export const postStaffWorkShiftsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffWorkShifts<T>(v.body),
});
export const patchStaffWorkShiftsByShiftId = <T = unknown>(shiftId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchStaffWorkShiftsByShiftId, [shiftId], undefined, body, signal);
export const patchStaffWorkShiftsByShiftIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffWorkShiftsByShiftId<T>(v.path[0], v.body),
});
export const deleteStaffWorkShiftsByShiftId = <T = unknown>(shiftId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteStaffWorkShiftsByShiftId, [shiftId], undefined, undefined, signal);
export const deleteStaffWorkShiftsByShiftIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffWorkShiftsByShiftId<T>(v.path[0]),
});
export const getStocktakesBranchesByBranchId = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStocktakesBranchesByBranchId, [branchId], undefined, undefined, signal);
export const getStocktakesBranchesByBranchIdKey = (branchId: PathArg) => cacheKey(operations.getStocktakesBranchesByBranchId, [branchId], undefined);
export const getStocktakesBranchesByBranchIdQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getStocktakesBranchesByBranchIdKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStocktakesBranchesByBranchId<T>(branchId, signal),
});
export const postStocktakesBranchesByBranchId = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStocktakesBranchesByBranchId, [branchId], undefined, body, signal);
export const postStocktakesBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postStocktakesBranchesByBranchId<T>(v.path[0], v.body),
});
export const getStocktakesByStocktakeId = <T = unknown>(stocktakeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStocktakesByStocktakeId, [stocktakeId], undefined, undefined, signal);
export const getStocktakesByStocktakeIdKey = (stocktakeId: PathArg) => cacheKey(operations.getStocktakesByStocktakeId, [stocktakeId], undefined);
export const getStocktakesByStocktakeIdQuery = <T = unknown>(stocktakeId: PathArg) => ({
  queryKey: getStocktakesByStocktakeIdKey(stocktakeId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStocktakesByStocktakeId<T>(stocktakeId, signal),
});
export const postStocktakesByStocktakeIdCancel = <T = unknown>(stocktakeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStocktakesByStocktakeIdCancel, [stocktakeId], undefined, undefined, signal);
export const postStocktakesByStocktakeIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postStocktakesByStocktakeIdCancel<T>(v.path[0]),
});
export const postStocktakesByStocktakeIdFinalize = <T = unknown>(stocktakeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postStocktakesByStocktakeIdFinalize, [stocktakeId], undefined, undefined, signal);
export const postStocktakesByStocktakeIdFinalizeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postStocktakesByStocktakeIdFinalize<T>(v.path[0]),
});
export const putStocktakesByStocktakeIdItems = <T = unknown>(stocktakeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.putStocktakesByStocktakeIdItems, [stocktakeId], undefined, body, signal);
export const putStocktakesByStocktakeIdItemsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putStocktakesByStocktakeIdItems<T>(v.path[0], v.body),
});
export const getStocktakesByStocktakeIdVarianceReport = <T = unknown>(stocktakeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getStocktakesByStocktakeIdVarianceReport, [stocktakeId], undefined, undefined, signal);
export const getStocktakesByStocktakeIdVarianceReportKey = (stocktakeId: PathArg) => cacheKey(operations.getStocktakesByStocktakeIdVarianceReport, [stocktakeId], undefined);
export const getStocktakesByStocktakeIdVarianceReportQuery = <T = unknown>(stocktakeId: PathArg) => ({
  queryKey: getStocktakesByStocktakeIdVarianceReportKey(stocktakeId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStocktakesByStocktakeIdVarianceReport<T>(stocktakeId, signal),
});
export const getTillsBranchesByBranchId = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getTillsBranchesByBranchId, [branchId], params, undefined, signal);
export const getTillsBranchesByBranchIdKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getTillsBranchesByBranchId, [branchId], params);
export const getTillsBranchesByBranchIdQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getTillsBranchesByBranchIdKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsBranchesByBranchId<T>(branchId, params, signal),
});
export const getTillsBranchesByBranchIdCurrent = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getTillsBranchesByBranchIdCurrent, [branchId], params, undefined, signal);
export const getTillsBranchesByBranchIdCurrentKey = (branchId: PathArg, params?: QueryParams) => cacheKey(operations.getTillsBranchesByBranchIdCurrent, [branchId], params);
export const getTillsBranchesByBranchIdCurrentQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getTillsBranchesByBranchIdCurrentKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsBranchesByBranchIdCurrent<T>(branchId, params, signal),
});
export const getTillsBranchesByBranchIdOpen = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getTillsBranchesByBranchIdOpen, [branchId], undefined, undefined, signal);
export const getTillsBranchesByBranchIdOpenKey = (branchId: PathArg) => cacheKey(operations.getTillsBranchesByBranchIdOpen, [branchId], undefined);
export const getTillsBranchesByBranchIdOpenQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getTillsBranchesByBranchIdOpenKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsBranchesByBranchIdOpen<T>(branchId, signal),
});
export const postTillsBranchesByBranchIdOpen = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postTillsBranchesByBranchIdOpen, [branchId], undefined, body, signal);
export const postTillsBranchesByBranchIdOpenMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postTillsBranchesByBranchIdOpen<T>(v.path[0], v.body),
});
export const getTillsBranchesByBranchIdOpenBillsNotice = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getTillsBranchesByBranchIdOpenBillsNotice, [branchId], undefined, undefined, signal);
export const getTillsBranchesByBranchIdOpenBillsNoticeKey = (branchId: PathArg) => cacheKey(operations.getTillsBranchesByBranchIdOpenBillsNotice, [branchId], undefined);
export const getTillsBranchesByBranchIdOpenBillsNoticeQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getTillsBranchesByBranchIdOpenBillsNoticeKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsBranchesByBranchIdOpenBillsNotice<T>(branchId, signal),
});
export const deleteTillsByTillId = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteTillsByTillId, [tillId], undefined, undefined, signal);
export const deleteTillsByTillIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteTillsByTillId<T>(v.path[0]),
});
export const postTillsByTillIdCashMovements = <T = unknown>(tillId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postTillsByTillIdCashMovements, [tillId], undefined, body, signal);
export const postTillsByTillIdCashMovementsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postTillsByTillIdCashMovements<T>(v.path[0], v.body),
});
export const postTillsByTillIdClose = <T = unknown>(tillId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postTillsByTillIdClose, [tillId], undefined, body, signal);
export const postTillsByTillIdCloseMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postTillsByTillIdClose<T>(v.path[0], v.body),
});
export const getTillsByTillIdClosePreview = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getTillsByTillIdClosePreview, [tillId], undefined, undefined, signal);
export const getTillsByTillIdClosePreviewKey = (tillId: PathArg) => cacheKey(operations.getTillsByTillIdClosePreview, [tillId], undefined);
export const getTillsByTillIdClosePreviewQuery = <T = unknown>(tillId: PathArg) => ({
  queryKey: getTillsByTillIdClosePreviewKey(tillId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsByTillIdClosePreview<T>(tillId, signal),
});
export const postTillsByTillIdForceClose = <T = unknown>(tillId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postTillsByTillIdForceClose, [tillId], undefined, body, signal);
export const postTillsByTillIdForceCloseMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postTillsByTillIdForceClose<T>(v.path[0], v.body),
});
export const getTillsByTillIdReport = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getTillsByTillIdReport, [tillId], undefined, undefined, signal);
export const getTillsByTillIdReportKey = (tillId: PathArg) => cacheKey(operations.getTillsByTillIdReport, [tillId], undefined);
export const getTillsByTillIdReportQuery = <T = unknown>(tillId: PathArg) => ({
  queryKey: getTillsByTillIdReportKey(tillId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsByTillIdReport<T>(tillId, signal),
});
export const getTillsByTillIdSpotViews = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getTillsByTillIdSpotViews, [tillId], undefined, undefined, signal);
export const getTillsByTillIdSpotViewsKey = (tillId: PathArg) => cacheKey(operations.getTillsByTillIdSpotViews, [tillId], undefined);
export const getTillsByTillIdSpotViewsQuery = <T = unknown>(tillId: PathArg) => ({
  queryKey: getTillsByTillIdSpotViewsKey(tillId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsByTillIdSpotViews<T>(tillId, signal),
});
export const getTimezones = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getTimezones, [], undefined, undefined, signal);
export const getTimezonesKey = () => cacheKey(operations.getTimezones, [], undefined);
export const getTimezonesQuery = <T = unknown>() => ({
  queryKey: getTimezonesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTimezones<T>(signal),
});
export const postUploadsMenuItemsByItemId = <T = unknown>(itemId: PathArg, body: Record<string, unknown>, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postUploadsMenuItemsByItemId, [itemId], undefined, body, signal);
export const postUploadsMenuItemsByItemIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: Record<string, unknown> }) => postUploadsMenuItemsByItemId<T>(v.path[0], v.body),
});
export const getUsers = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getUsers, [], params, undefined, signal);
export const getUsersKey = (params?: QueryParams) => cacheKey(operations.getUsers, [], params);
export const getUsersQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getUsersKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getUsers<T>(params, signal),
});
export const postUsers = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postUsers, [], undefined, body, signal);
export const postUsersMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postUsers<T>(v.body),
});
export const getUsersPinSuggestion = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getUsersPinSuggestion, [], undefined, undefined, signal);
export const getUsersPinSuggestionKey = () => cacheKey(operations.getUsersPinSuggestion, [], undefined);
export const getUsersPinSuggestionQuery = <T = unknown>() => ({
  queryKey: getUsersPinSuggestionKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getUsersPinSuggestion<T>(signal),
});
export const patchUsersByUserId = <T = unknown>(userId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.patchUsersByUserId, [userId], undefined, body, signal);
export const patchUsersByUserIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchUsersByUserId<T>(v.path[0], v.body),
});
export const deleteUsersByUserId = <T = unknown>(userId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteUsersByUserId, [userId], undefined, undefined, signal);
export const deleteUsersByUserIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteUsersByUserId<T>(v.path[0]),
});
export const getUsersByUserIdBranches = <T = unknown>(userId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getUsersByUserIdBranches, [userId], undefined, undefined, signal);
export const getUsersByUserIdBranchesKey = (userId: PathArg) => cacheKey(operations.getUsersByUserIdBranches, [userId], undefined);
export const getUsersByUserIdBranchesQuery = <T = unknown>(userId: PathArg) => ({
  queryKey: getUsersByUserIdBranchesKey(userId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getUsersByUserIdBranches<T>(userId, signal),
});
export const postUsersByUserIdBranches = <T = unknown>(userId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postUsersByUserIdBranches, [userId], undefined, body, signal);
export const postUsersByUserIdBranchesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postUsersByUserIdBranches<T>(v.path[0], v.body),
});
export const deleteUsersByUserIdBranchesByBranchId = <T = unknown>(userId: PathArg, branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.deleteUsersByUserIdBranchesByBranchId, [userId, branchId], undefined, undefined, signal);
export const deleteUsersByUserIdBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg] }) => deleteUsersByUserIdBranchesByBranchId<T>(v.path[0], v.path[1]),
});
export const postWhatsappLogout = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postWhatsappLogout, [], undefined, undefined, signal);
export const postWhatsappLogoutMutation = <T = unknown>() => ({
  mutationFn: (_v?: void) => postWhatsappLogout<T>(),
});
export const postWhatsappPair = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postWhatsappPair, [], undefined, undefined, signal);
export const postWhatsappPairMutation = <T = unknown>() => ({
  mutationFn: (_v?: void) => postWhatsappPair<T>(),
});
export const postWhatsappPause = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(operations.postWhatsappPause, [], undefined, body, signal);
export const postWhatsappPauseMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postWhatsappPause<T>(v.body),
});
export const getWhatsappStatus = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(operations.getWhatsappStatus, [], undefined, undefined, signal);
export const getWhatsappStatusKey = () => cacheKey(operations.getWhatsappStatus, [], undefined);
export const getWhatsappStatusQuery = <T = unknown>() => ({
  queryKey: getWhatsappStatusKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getWhatsappStatus<T>(signal),
});
